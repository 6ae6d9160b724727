#include <spaltwerk/tools/batch_options.h>

#include <map>

#include <CLI/CLI.hpp>

#include <spaltwerk/version.h>

namespace spaltwerk::tools {

namespace {

constexpr const char* kUsage =
    "usage: spaltwerk-batch [--minimum] [--lang D|E] [--stats] [--format text|json|svg] [JOBFILE]";

const std::map<std::string, OutputFormat>& formatsByName() {
    static const std::map<std::string, OutputFormat> formats = {
        {"text", OutputFormat::Text}, {"json", OutputFormat::Json}, {"svg", OutputFormat::Svg}};
    return formats;
}

void addOptions(CLI::App& app, BatchOptions& options, std::string& format, std::string& jobFile) {
    app.add_flag("--minimum", options.minimum,
                 "the plan with the fewest wholes (and its proof) instead of the window's plan");
    app.add_option("--lang", options.languageCode,
                   "language of messages and diagram: D (German, the default) or E (English)")
        ->check(CLI::IsMember({"D", "E"}))
        ->option_text("D|E");
    app.add_flag("--stats", options.stats,
                 "figures on standard error: steps, limit_hit, wholes, waste, waste_before_last, "
                 "lower_bound, and with --minimum proven");
    app.add_option("--format", format,
                   "text: the output area's lines (the default); json: job and plan as one "
                   "object; svg: the cutting diagram")
        ->check(CLI::IsMember({"text", "json", "svg"}))
        ->option_text("text|json|svg");
    app.set_version_flag("--version", "spaltwerk-batch " + std::string(kVersion));
    app.add_option("JOBFILE", jobFile, "the job, one NAME=TEXT a line; standard input without it");
}

}  // namespace

std::string usageMessage(const std::string& problem) {
    return "spaltwerk-batch: " + problem + "\n" + kUsage + "\n";
}

std::optional<int> parseBatchOptions(int argc, const char* const* argv, BatchOptions& options,
                                     std::ostream& out, std::ostream& err) {
    CLI::App app{"Distributes the parts of a job over wholes, as the window's Calculate does.",
                 "spaltwerk-batch"};
    std::string format = "text";
    std::string jobFile;
    addOptions(app, options, format, jobFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(e, out, err);  // --help: the answer on out, and the run ends
        }
        err << usageMessage(e.what());
        return kExitUsage;
    }
    options.format = formatsByName().at(format);
    if (app.count("JOBFILE") > 0) {
        options.jobFile = jobFile;
    }
    return std::nullopt;
}

}  // namespace spaltwerk::tools
