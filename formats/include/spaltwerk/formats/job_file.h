#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <spaltwerk/engine/job_fields.h>

namespace spaltwerk::formats {

// A job file that breaks the format; the message names the line.
class JobFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One field a line, NAME=TEXT; empty lines and lines starting with '#' are skipped, a trailing
// carriage return is dropped. Fields the file does not name stay as after Reset.
engine::JobFields parseJobFile(std::string_view content);

// The same for the job file open in `in`, read to its end. Throws JobFileError also where it
// cannot be read.
engine::JobFields readJobFile(std::istream& in);

// A text from a job file as a message may show it: control bytes as '?', cut after 60 bytes.
std::string printable(std::string_view text);

}  // namespace spaltwerk::formats
