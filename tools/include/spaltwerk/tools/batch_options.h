#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <spaltwerk/tools/exit_codes.h>

namespace spaltwerk::tools {

// Saw and Labels: a cut list's saw list and its labels as a table.
enum class OutputFormat { Text, Json, Svg, Saw, Labels };

// A cut list given as two tables, with the job's figures beside them (texts as typed).
struct CutListTables {
    std::string partsFile;
    std::string stockFile;
    std::optional<std::string> lossPerCut;
    std::optional<std::string> trim;
    std::optional<std::string> remnant;
};

struct BatchOptions {
    std::string languageCode;  // "D", "E" or empty (German)
    bool stats = false;
    bool minimum = false;  // the plan with the fewest wholes instead of the window's
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> jobFile;  // standard input without one, or the tables
    std::optional<CutListTables> tables;
    std::optional<std::string> rackFile;  // a cut list's rack of offcuts
    bool commit = false;                  // the rack written after the plan
    // A cut list's plan with the fewest distinct patterns at its cost (without --setups: yes).
    std::optional<bool> fewestSetups;
    std::string today;                    // the date remnants put on the rack are marked with

    bool english() const { return languageCode == "E"; }
};

// Bad usage found after the options were read, such as a job file that cannot be read.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the command line into options. Returns the exit code where the command line ends the
// run: 0 after --help (the help on out), kExitUsage after a usage error (what is wrong and the
// usage line on err).
std::optional<int> parseBatchOptions(int argc, const char* const* argv, BatchOptions& options,
                                     std::ostream& out, std::ostream& err);

// The message for bad usage: what is wrong and the usage line.
std::string usageMessage(const std::string& problem);

}  // namespace spaltwerk::tools
