/*
 * Turns the command line into a BatchOptions, or into an exit code when the run ends here.
 * parseBatchOptions registers the options on one CLI11 app, bound either to the caller's struct or
 * to locals, parses, and then has tableProblem check the combinations that a check on a single
 * option cannot see. Format, setups, job file and tables reach the struct only after both steps
 * have passed. An empty return value means that the caller goes on with the run; errors of usage
 * go to err together with the usage text.
 */
#include <spaltwerk/tools/batch_options.h>

#include <map>

#include <CLI/CLI.hpp>

#include <spaltwerk/version.h>

namespace spaltwerk::tools {

namespace {

// Three forms of call: a window job, a cut list as JSON, and a cut list as two tables. The
// literals join into one string without a newline at its end; usageMessage adds it.
constexpr const char* kUsage =
    "usage: spaltwerk-batch [--minimum] [--lang D|E] [--stats] [--format text|json|svg] [JOBFILE]\n"
    "       spaltwerk-batch [--lang D|E] [--stats] [--format text|json|svg|saw|labels]\n"
    "                       [--setups on|off] [--rack FILE [--commit]] CUTLIST.json\n"
    "       spaltwerk-batch [--lang D|E] [--stats] [--format text|json|svg|saw|labels]\n"
    "                       [--setups on|off] [--rack FILE [--commit]] --parts FILE --stock FILE\n"
    "                       [--loss X] [--trim X] [--remnant X]";

// The keys must match the words that the check on --format admits: parseBatchOptions looks the
// word up with at(), which throws std::out_of_range for one that passes the check but has no entry
// here.
const std::map<std::string, OutputFormat>& formatsByName() {
    static const std::map<std::string, OutputFormat> formats = {
        {"text", OutputFormat::Text}, {"json", OutputFormat::Json}, {"svg", OutputFormat::Svg},
        {"saw", OutputFormat::Saw},   {"labels", OutputFormat::Labels}};
    return formats;
}

// CLI11 keeps references to these fields and fills them in parse, so tables must outlive the
// parsing. The three figures are taken as plain text: a malformed one passes here and is refused
// in cutListFromTables.
void addTableOptions(CLI::App& app, CutListTables& tables) {
    app.add_option("--parts", tables.partsFile,
                   "a cut list's parts as a table (CSV: length, count, name), with --stock")
        ->option_text("FILE");
    app.add_option("--stock", tables.stockFile,
                   "a cut list's stock as a table (CSV: length, count, cost, name, offcut), with "
                   "--parts")
        ->option_text("FILE");
    app.add_option("--loss", tables.lossPerCut, "with --parts: the loss of each cut (0)")
        ->option_text("X");
    app.add_option("--trim", tables.trim,
                   "with --parts: the length cut off the start of every whole used (0)")
        ->option_text("X");
    app.add_option("--remnant", tables.remnant,
                   "with --parts: rests at least this long are kept as remnants")
        ->option_text("X");
}

void addRackOptions(CLI::App& app, BatchOptions& options) {
    app.add_option("--rack", options.rackFile,
                   "a cut list's rack of offcuts (CSV, as --stock): planned with as offcut stock "
                   "besides the job's, and what it would become written after the plan")
        ->option_text("FILE");
    app.add_flag("--commit", options.commit,
                 "with --rack: the rack written after the plan, the offcuts used taken out and "
                 "the remnants kept put in");
}

// Bound to a string of the caller's, because the option has three states: on, off and not given.
// The last must leave options.fewestSetups as it was.
void addSetupsOption(CLI::App& app, std::string& setups) {
    app.add_option("--setups", setups,
                   "for a cut list: on (the default), at the least cost the plan with the fewest "
                   "distinct patterns found, for the fewest settings of the saw; off, the plan as "
                   "the search for the cost found it")
        ->check(CLI::IsMember({"on", "off"}))
        ->option_text("on|off");
}

// The tables go together, instead of a job file, and the figures beside them only with them.
std::optional<std::string> tableProblem(const CLI::App& app) {
    // count() is asked instead of the bound values, so an option typed with its default, such as
    // --setups on, still counts as given. The first broken rule is the one reported.
    const bool parts = app.count("--parts") > 0;
    const bool stock = app.count("--stock") > 0;
    if (parts != stock) {
        return parts ? "--parts needs --stock" : "--stock needs --parts";
    }
    // From here on parts and stock are equal, so testing parts covers both tables.
    if (parts && app.count("JOBFILE") > 0) {
        return "a job file and --parts/--stock exclude each other";
    }
    if (parts && app.count("--minimum") > 0) {
        return "--minimum goes with the window's job files, not with --parts/--stock";
    }
    // Without the tables these figures would have no effect, since options.tables is filled only
    // when --parts was given.
    for (const char* figure : {"--loss", "--trim", "--remnant"}) {
        if (!parts && app.count(figure) > 0) {
            return std::string(figure) + " goes with --parts and --stock";
        }
    }
    if (app.count("--commit") > 0 && app.count("--rack") == 0) {
        return "--commit goes with --rack";
    }
    if (app.count("--rack") > 0 && app.count("--minimum") > 0) {
        return "--rack goes with a cut list, not with --minimum";
    }
    if (app.count("--setups") > 0 && app.count("--minimum") > 0) {
        return "--setups goes with a cut list, not with --minimum";
    }
    return std::nullopt;
}

// format and jobFile are strings of the caller's, because their conversion has to wait until parse
// has run.
void addOptions(CLI::App& app, BatchOptions& options, std::string& format, std::string& jobFile) {
    app.add_flag("--minimum", options.minimum,
                 "the plan with the fewest wholes (and its proof) instead of the window's plan");
    app.add_option("--lang", options.languageCode,
                   "language of messages and diagram: D (German, the default) or E (English)")
        ->check(CLI::IsMember({"D", "E"}))
        ->option_text("D|E");
    app.add_flag("--stats", options.stats,
                 "figures on standard error: for a job file steps, limit_hit, wholes, waste, "
                 "waste_before_last, lower_bound, and with --minimum proven; for a cut list "
                 "wholes, cost, lower_bound, proven, waste, remnants, patterns, "
                 "patterns_lower_bound");
    app.add_option("--format", format,
                   "text: the output area's lines (the default); json: job and plan as one "
                   "object; svg: the cutting diagram; for a cut list also saw: the saw list, and "
                   "labels: a label a piece as a table")
        ->check(CLI::IsMember({"text", "json", "svg", "saw", "labels"}))
        ->option_text("text|json|svg|saw|labels");
    // CLI11 answers this flag by throwing from parse, with the exit code of success, so it takes
    // the same way out as --help.
    app.set_version_flag("--version", "spaltwerk-batch " + std::string(kVersion));
    app.add_option("JOBFILE", jobFile,
                   "the job: the window's fields, one NAME=TEXT a line, or a cut list as JSON "
                   "(told apart by its content); standard input without it");
}

}  // namespace

std::string usageMessage(const std::string& problem) {
    return "spaltwerk-batch: " + problem + "\n" + kUsage + "\n";
}

// Fields bound directly to options are written during parse, so after a usage error the struct may
// be partly filled and should not be used.
std::optional<int> parseBatchOptions(int argc, const char* const* argv, BatchOptions& options,
                                     std::ostream& out, std::ostream& err) {
    CLI::App app{"Distributes the parts of a job over wholes, as the window's Calculate does.",
                 "spaltwerk-batch"};
    std::string format = "text";
    std::string jobFile;
    CutListTables tables;
    addOptions(app, options, format, jobFile);
    addTableOptions(app, tables);
    addRackOptions(app, options);
    std::string setups = "on";
    addSetupsOption(app, setups);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(e, out, err);  // --help: the answer on out, and the run ends
        }
        err << usageMessage(e.what());
        return kExitUsage;
    }
    if (const std::optional<std::string> problem = tableProblem(app)) {
        err << usageMessage(*problem);
        return kExitUsage;
    }
    options.format = formatsByName().at(format);
    // Set only if typed: runBatch refuses a window job as soon as fewestSetups holds a value, even
    // the default one, and runCutList takes an empty one as on.
    if (app.count("--setups") > 0) {
        options.fewestSetups = setups == "on";
    }
    if (app.count("JOBFILE") > 0) {
        options.jobFile = jobFile;
    }
    // The stock file and the figures go along in the same struct; tableProblem has made sure that
    // both files were named. The options in app stay bound to the moved-from local, so nothing may
    // parse with app after this.
    if (app.count("--parts") > 0) {
        options.tables = std::move(tables);
    }
    return std::nullopt;
}

}  // namespace spaltwerk::tools
