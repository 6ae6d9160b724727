/*
 * Scans the arguments for the two options that end the program, and returns an exit code for them
 * or an empty optional for everything else. main returns that code before it creates the
 * application object, so nothing here may rely on one.
 */
#include "command_line.h"

#include <spaltwerk/version.h>

#include <string_view>

namespace spaltwerk::app {

namespace {

constexpr std::string_view kHelp =
    "Usage: spaltwerk [--help | --version]\n"
    "\n"
    "Opens the window of spaltwerk, a calculator for one-dimensional cutting and loading:\n"
    "the size of a whole, the loss per cut and up to 18 part sizes with their counts go in,\n"
    "and Calculate distributes the parts over the fewest wholes; Print prints the plan.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, are passed on to Qt.\n"
    "spaltwerk-batch runs the same calculation on job files; see spaltwerk-batch(1).\n";

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out) {
    // Starts after the program's name; the first match decides, so "--version --help" prints only
    // the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            out << kHelp;
            return 0;
        }
        if (arg == "--version") {
            out << "spaltwerk " << kVersion << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace spaltwerk::app
