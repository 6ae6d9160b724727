#pragma once

#include <stdexcept>

namespace spaltwerk::print {

// Printing failed; the text says what failed, for the application's error box.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace spaltwerk::print
