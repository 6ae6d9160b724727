// spaltwerk-batch: one job file in, the output area's lines out.
//
//   spaltwerk-batch [--minimum] [--lang D|E] [--stats] [JOBFILE]
//
// Exit codes: 0 plan printed, 1 job refused, 2 a field is no whole number, 3 the solver plugin
// cannot be loaded, 64 bad usage.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/plan_table.h>
#include <spaltwerk/tools/job_file.h>
#include <spaltwerk/tools/minimum_run.h>

namespace {

using namespace spaltwerk;

constexpr int kExitRefused = 1;
constexpr int kExitConversion = 2;
constexpr int kExitUsage = 64;

struct Options {
    std::string languageCode;
    bool stats = false;
    bool minimum = false;
    std::optional<std::string> jobFile;
};

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang") {
            if (i + 1 >= argc ||
                (std::string(argv[i + 1]) != "D" && std::string(argv[i + 1]) != "E")) {
                throw UsageError("--lang takes D or E");
            }
            options.languageCode = argv[++i];
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--minimum") {
            options.minimum = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else if (options.jobFile) {
            throw UsageError("more than one job file named");
        } else {
            options.jobFile = arg;
        }
    }
    return options;
}

std::string readAll(std::istream& in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string readJobText(const Options& options) {
    if (!options.jobFile) {
        return readAll(std::cin);
    }
    std::ifstream file(*options.jobFile, std::ios::binary);
    if (!file) {
        throw UsageError("cannot read " + *options.jobFile);
    }
    std::string text = readAll(file);
    if (file.bad()) {
        throw UsageError("cannot read " + *options.jobFile);
    }
    return text;
}

int run(const Options& options) {
    const engine::JobFields fields = tools::parseJobFile(readJobText(options));
    engine::PlanTable planTable;
    planTable.setLanguageCode(options.languageCode);
    const engine::Calculation calculation = engine::calculate(fields, planTable);
    if (calculation.rejection) {
        std::cerr << "message:"
                  << engine::rejectionMessage(*calculation.rejection, planTable.isEnglish())
                  << '\n';
        return kExitRefused;
    }
    engine::CalculationStats stats = calculation.stats;
    std::vector<std::string> lines = calculation.lines;
    std::optional<tools::MinimumOutcome> minimum;
    if (options.minimum) {
        minimum = tools::findMinimumPlan(fields, planTable);
        engine::PlanTable minimumTable;
        lines = tools::minimumReportLines(*minimum, minimumTable);
        stats.wholes = static_cast<int>(minimum->wholes.size());
        stats.waste = minimum->waste;
        stats.wasteBeforeLast = minimum->wasteBeforeLast;
    }
    const int lowerBound =
        !options.stats ? 0 : (minimum ? minimum->lowerBound : tools::findLowerBound(fields));
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (options.stats) {
        std::cerr << "steps=" << stats.steps << " limit_hit=" << (stats.stepLimitReached ? 1 : 0)
                  << " wholes=" << stats.wholes << " waste=" << stats.waste
                  << " waste_before_last=" << stats.wasteBeforeLast
                  << " lower_bound=" << lowerBound;
        if (minimum) {
            std::cerr << " proven=" << (minimum->proven ? 1 : 0);
        }
        std::cerr << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parseOptions(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << "spaltwerk-batch: " << e.what()
                  << "\nusage: spaltwerk-batch [--minimum] [--lang D|E] [--stats] [JOBFILE]\n";
        return kExitUsage;
    } catch (const tools::JobFileError& e) {
        std::cerr << "spaltwerk-batch: " << e.what() << '\n';
        return kExitUsage;
    } catch (const engine::ConversionError& e) {
        std::cerr << "error: field " << e.fieldName() << ": \"" << tools::printable(e.text())
                  << "\" is not a whole number\n";
        return kExitConversion;
    } catch (const tools::SolverUnavailable& e) {
        std::cerr << "spaltwerk-batch: " << e.what() << '\n';
        return tools::kExitSolverMissing;
    }
}
