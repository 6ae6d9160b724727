// spaltwerk-batch: one job file in, the plan out as the output area's lines, JSON or SVG.
//
//   spaltwerk-batch [--minimum] [--lang D|E] [--stats] [--format text|json|svg] [JOBFILE]
//
// Exit codes: <spaltwerk/tools/exit_codes.h>.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/tools/batch_options.h>
#include <spaltwerk/tools/batch_run.h>
#include <spaltwerk/tools/exit_codes.h>
#include <spaltwerk/tools/minimum_run.h>

namespace {

using namespace spaltwerk;

std::string readAll(std::istream& in) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string readJobText(const tools::BatchOptions& options) {
    if (!options.jobFile) {
        return readAll(std::cin);
    }
    std::ifstream file(*options.jobFile, std::ios::binary);
    if (!file) {
        throw tools::UsageError("cannot read " + *options.jobFile);
    }
    std::string text = readAll(file);
    if (file.bad()) {
        throw tools::UsageError("cannot read " + *options.jobFile);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        tools::BatchOptions options;
        if (const auto exitCode =
                tools::parseBatchOptions(argc, argv, options, std::cout, std::cerr)) {
            return *exitCode;
        }
        return tools::runBatch(options, readJobText(options), std::cout, std::cerr);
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
