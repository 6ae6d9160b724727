#pragma once

#include <optional>
#include <ostream>

namespace spaltwerk::app {

// The window program's own options, answered before any window opens: --help and --version
// write to `out` and end the program. Every other argument is left to Qt (-platform NAME, ...).
// Returns the exit code when the program is done, nothing when the window is to open.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out);

}  // namespace spaltwerk::app
