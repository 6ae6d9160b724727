#pragma once

#include <stdexcept>

namespace spaltwerk::formats {

// A cut list file that cannot be read. The message is shown to the user as it stands: in the
// language asked for, naming the file and where in it the problem lies.
class CutListFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace spaltwerk::formats
