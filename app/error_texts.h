#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace spaltwerk::app {

// An error of a command, already worded for the error box in the window's language.
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The error box's text for an error that escaped a command, in the interface language: a
// field's text that is no whole number and a failed print are worded here or by the print
// layer; any other error keeps its own text.
QString errorBoxText(const std::exception& error, bool english);

}  // namespace spaltwerk::app
