// spaltwerk-batch: one job in, the plan out as text, JSON or SVG. The job is a job file of the
// window's fields, a cut list as JSON, or a cut list as two tables of parts and stock.
//
//   spaltwerk-batch [--minimum] [--lang D|E] [--stats] [--format text|json|svg] [JOBFILE]
//   spaltwerk-batch [...] [--format ...|saw|labels] [--rack FILE [--commit]] CUTLIST.json
//   spaltwerk-batch [...] --parts FILE --stock FILE [--loss X] [--trim X] [--remnant X]
//
// Exit codes: <spaltwerk/tools/exit_codes.h>.

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/formats/cut_list_file_error.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/tools/batch_options.h>
#include <spaltwerk/tools/batch_run.h>
#include <spaltwerk/tools/cut_list_run.h>
#include <spaltwerk/tools/exit_codes.h>
#include <spaltwerk/tools/minimum_run.h>
#include <spaltwerk/tools/rack_file.h>

namespace {

using namespace spaltwerk;

std::string readAll(std::istream& in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string readFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        throw tools::UsageError("cannot read " + name);
    }
    std::string text = readAll(file);
    if (file.bad()) {
        throw tools::UsageError("cannot read " + name);
    }
    return text;
}

int run(const tools::BatchOptions& options) {
    if (options.tables) {
        const tools::CutListTables& tables = *options.tables;
        return tools::runCutList(
            options,
            tools::cutListFromTables(tables, readFile(tables.partsFile),
                                     readFile(tables.stockFile), options.english(), std::cerr),
            std::cout, std::cerr);
    }
    if (options.jobFile) {
        return tools::runBatch(options, readFile(*options.jobFile), *options.jobFile, std::cout,
                               std::cerr);
    }
    return tools::runBatch(options, readAll(std::cin),
                           options.english() ? "standard input" : "Standardeingabe", std::cout,
                           std::cerr);
}

// Today, as remnants put on a rack are marked: 2026-12-18.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
    return date;
}

}  // namespace

int main(int argc, char** argv) {
    tools::BatchOptions options;
    options.today = today();
    try {
        if (const auto exitCode =
                tools::parseBatchOptions(argc, argv, options, std::cout, std::cerr)) {
            return *exitCode;
        }
        return run(options);
    } catch (const tools::RackError& e) {
        std::cerr << "spaltwerk-batch: " << e.what() << '\n';
        return tools::kExitRack;
    } catch (const formats::CutListFileError& e) {
        std::cerr << e.what() << '\n';
        return options.tables ? tools::kExitCutListTable : tools::kExitCutListJson;
    } catch (const tools::UsageError& e) {
        std::cerr << tools::usageMessage(e.what());
        return tools::kExitUsage;
    } catch (const formats::JobFileError& e) {
        std::cerr << "spaltwerk-batch: " << e.what() << '\n';
        return tools::kExitUsage;
    } catch (const engine::ConversionError& e) {
        std::cerr << "error: field " << e.fieldName() << ": \"" << formats::printable(e.text())
                  << "\" is not a whole number\n";
        return tools::kExitConversion;
    } catch (const tools::SolverUnavailable& e) {
        std::cerr << "spaltwerk-batch: " << e.what() << '\n';
        return tools::kExitSolverMissing;
    } catch (const std::exception& e) {
        std::cerr << "spaltwerk-batch: internal error: " << e.what() << '\n';
        return tools::kExitInternal;
    } catch (...) {
        std::cerr << "spaltwerk-batch: internal error of unknown kind\n";
        return tools::kExitInternal;
    }
}
