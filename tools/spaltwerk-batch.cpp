// spaltwerk-batch: one job file in, the output area's lines out.
//
//   spaltwerk-batch [--lang D|E] [--stats] [JOBFILE]
//   spaltwerk-batch --version
//
// Exit codes: 0 plan printed, 1 job refused, 2 a field is no whole number, 64 bad usage.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/plan_table.h>
#include <spaltwerk/tools/job_file.h>
#include <spaltwerk/version.h>

namespace {

using namespace spaltwerk;

constexpr int kExitRefused = 1;
constexpr int kExitConversion = 2;
constexpr int kExitUsage = 64;

struct Options {
    std::string languageCode;
    bool stats = false;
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
    std::string out;
    for (const std::string& line : calculation.lines) {
        out += line;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (options.stats) {
        const engine::CalculationStats& s = calculation.stats;
        std::cerr << "steps=" << s.steps << " limit_hit=" << (s.stepLimitReached ? 1 : 0)
                  << " wholes=" << s.wholes << " waste=" << s.waste
                  << " waste_before_last=" << s.wasteBeforeLast << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "spaltwerk-batch " << spaltwerk::kVersion << '\n';
        return 0;
    }
    try {
        return run(parseOptions(argc, argv));
    } catch (const UsageError& e) {
        std::cerr << "spaltwerk-batch: " << e.what()
                  << "\nusage: spaltwerk-batch [--lang D|E] [--stats] [JOBFILE]\n";
        return kExitUsage;
    } catch (const tools::JobFileError& e) {
        std::cerr << "spaltwerk-batch: " << e.what() << '\n';
        return kExitUsage;
    } catch (const engine::ConversionError& e) {
        std::cerr << "error: field " << e.fieldName() << ": \"" << tools::printable(e.text())
                  << "\" is not a whole number\n";
        return kExitConversion;
    }
}
