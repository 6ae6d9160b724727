// The command line of spaltwerk-batch: options combine, and every usage error names what is
// wrong and ends the run with 64 before anything reaches standard output.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <spaltwerk/tools/batch_options.h>
#include <spaltwerk/tools/batch_run.h>

namespace spaltwerk::tools {
namespace {

// What one parse left behind. An unset exitCode means the run may go on; a set one, even 0, means
// it ends there.
struct Parsed {
    std::optional<int> exitCode;
    BatchOptions options;
    std::string out;
    std::string err;
};

Parsed parse(std::vector<std::string> args) {
    // The parser gets a main-style argv, so the program's name takes the first place. It must go
    // in before the pointers are collected, since inserting moves the strings they point into.
    args.insert(args.begin(), "spaltwerk-batch");
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    Parsed parsed;
    std::ostringstream out;
    std::ostringstream err;
    parsed.exitCode =
        parseBatchOptions(static_cast<int>(argv.size()), argv.data(), parsed.options, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

// One command line and the options it must give. The rows fill the fields by position, so a new
// field belongs at the end, with a default, as minimum has.
struct AcceptedCase {
    std::vector<std::string> args;
    OutputFormat format;
    std::string language;
    bool stats;
    std::optional<std::string> jobFile;
    bool minimum = false;
};

TEST(BatchOptionsTest, OptionsCombineInAnyOrder) {
    // Covers no arguments at all, the job file before and after the options, and values given both
    // as the next argument and after an equals sign.
    const std::vector<AcceptedCase> cases = {
        {{}, OutputFormat::Text, "", false, std::nullopt},
        {{"job.txt"}, OutputFormat::Text, "", false, "job.txt"},
        {{"--format", "json", "--lang", "E", "--stats", "a.job"},
         OutputFormat::Json,
         "E",
         true,
         "a.job"},
        {{"a.job", "--format=svg", "--lang=D"}, OutputFormat::Svg, "D", false, "a.job"},
        {{"--stats", "--format", "text"}, OutputFormat::Text, "", true, std::nullopt},
        {{"--format", "json", "--minimum", "--lang", "E"},
         OutputFormat::Json,
         "E",
         false,
         std::nullopt,
         true},
    };
    for (const AcceptedCase& c : cases) {
        const Parsed parsed = parse(c.args);
        const std::string where = ::testing::PrintToString(c.args);
        // Checks that the code is unset, not that it is zero: a 0 here would fail, as it would end
        // the run.
        EXPECT_FALSE(parsed.exitCode) << where;
        EXPECT_EQ(parsed.options.format, c.format) << where;
        EXPECT_EQ(parsed.options.languageCode, c.language) << where;
        EXPECT_EQ(parsed.options.stats, c.stats) << where;
        EXPECT_EQ(parsed.options.jobFile, c.jobFile) << where;
        EXPECT_EQ(parsed.options.minimum, c.minimum) << where;
        // Joined, so that one check shows both streams silent.
        EXPECT_EQ(parsed.out + parsed.err, "") << where;
    }
}

TEST(BatchOptionsTest, TablesComeWithTheirFigures) {
    const Parsed parsed = parse({"--stock", "s.csv", "--loss", "2,5", "--parts", "p.csv",
                                 "--remnant", "500", "--format", "svg"});
    EXPECT_FALSE(parsed.exitCode);
    // Asserted rather than expected, because the lines below dereference it.
    ASSERT_TRUE(parsed.options.tables);
    EXPECT_EQ(parsed.options.tables->partsFile, "p.csv");
    EXPECT_EQ(parsed.options.tables->stockFile, "s.csv");
    // The figure stays text as typed, decimal comma included; parsing the options does not turn it
    // into a number.
    EXPECT_EQ(parsed.options.tables->lossPerCut, "2,5");
    // A figure that was not given stays unset, so it can be told from one typed as 0.
    EXPECT_EQ(parsed.options.tables->trim, std::nullopt);
    EXPECT_EQ(parsed.options.tables->remnant, "500");
    EXPECT_EQ(parsed.options.jobFile, std::nullopt);
    EXPECT_EQ(parsed.options.format, OutputFormat::Svg);
}

TEST(BatchOptionsTest, RackComesWithACutListAndItsCommit) {
    const Parsed parsed = parse({"--format", "saw", "--rack", "rack.csv", "--commit", "job.json"});
    EXPECT_FALSE(parsed.exitCode);
    EXPECT_EQ(parsed.options.format, OutputFormat::Saw);
    EXPECT_EQ(parsed.options.rackFile, "rack.csv");
    EXPECT_TRUE(parsed.options.commit);
    // Not given at all, which is a third state beside the on and off checked next.
    EXPECT_FALSE(parsed.options.fewestSetups);
    EXPECT_EQ(parse({"--setups", "off", "job.json"}).options.fewestSetups, false);
    // The setups choice is refused for being given, whatever its value: the text case fails with
    // false, while the saw and labels cases leave it unset and fail by their format.
    EXPECT_EQ(parse({"--setups", "on", "job.json"}).options.fewestSetups, true);
    // A job file of the window's fields has no saw list, labels, rack or patterns to reduce.
    for (const auto& [format, setups] :
         {std::pair(OutputFormat::Saw, std::optional<bool>()),
          std::pair(OutputFormat::Labels, std::optional<bool>()),
          std::pair(OutputFormat::Text, std::optional<bool>(false))}) {
        // The options are filled by hand because this error depends on the job's content, which
        // runBatch receives as text, and not on the command line alone.
        BatchOptions options;
        options.format = format;
        options.fewestSetups = setups;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_THROW(runBatch(options, "Groesse=1000\nTM1=300\nAM1=2\n", "job", out, err),
                     UsageError);
        // The refusal has to come before any output, so that a caller never receives half a
        // result.
        EXPECT_EQ(out.str(), "");
    }
}

TEST(BatchOptionsTest, UsageErrorsNameTheProblemAndExitWith64) {
    // Each command line comes with a fragment its message must contain: the offending value, the
    // option itself, or the rule about which options belong together.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--format", "xml"}, "xml"},
        {{"--format"}, "--format"},
        {{"--lang", "F"}, "F"},
        {{"--lang"}, "--lang"},
        {{"--language", "E"}, "--language"},
        {{"one.job", "two.job"}, "two.job"},
        {{"--parts", "p.csv"}, "--parts needs --stock"},
        {{"--stock", "s.csv"}, "--stock needs --parts"},
        {{"--parts", "p.csv", "--stock", "s.csv", "job.json"}, "exclude each other"},
        {{"--loss", "3", "job.json"}, "--loss goes with --parts and --stock"},
        {{"--remnant", "500"}, "--remnant goes with --parts and --stock"},
        {{"--minimum", "--parts", "p.csv", "--stock", "s.csv"}, "--minimum goes with"},
        {{"--commit", "job.json"}, "--commit goes with --rack"},
        {{"--minimum", "--rack", "rack.csv", "job.job"}, "--rack goes with a cut list"},
        {{"--setups", "few", "job.json"}, "few"},
        {{"--minimum", "--setups", "off", "job.job"}, "--setups goes with a cut list"},
    };
    for (const auto& [args, named] : cases) {
        const Parsed parsed = parse(args);
        const std::string where = ::testing::PrintToString(args);
        EXPECT_EQ(parsed.exitCode, kExitUsage) << where;
        EXPECT_EQ(parsed.out, "") << where;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(parsed.err.rfind("spaltwerk-batch: ", 0), 0u) << parsed.err;
        EXPECT_NE(parsed.err.find(named), std::string::npos) << parsed.err;
        // The leading newline puts the usage on a line of its own after the message. Only its
        // first two lines are pinned, so what follows them can change without touching this test.
        EXPECT_NE(parsed.err.find("\nusage: spaltwerk-batch [--minimum] [--lang D|E] [--stats] "
                                  "[--format text|json|svg] [JOBFILE]\n       spaltwerk-batch "
                                  "[--lang D|E] [--stats] [--format text|json|svg|saw|labels]\n"),
                  std::string::npos)
            << parsed.err;
    }
}

TEST(BatchOptionsTest, HelpListsEveryOptionOnStandardOutput) {
    for (const std::string flag : {"--help", "-h"}) {
        // Help comes after a valid option here, and still ends the run with 0 instead of leaving
        // the code unset.
        const Parsed parsed = parse({"--format", "json", flag});
        EXPECT_EQ(parsed.exitCode, 0) << flag;
        EXPECT_EQ(parsed.err, "") << flag;
        // Looks for the names only, so the help's wording and layout stay free; an option renamed
        // in the parser's help has to be renamed here too.
        for (const char* named : {"--lang", "--stats", "--format", "text|json|svg", "JOBFILE",
                                  "--parts", "--stock", "--loss", "--trim", "--remnant", "--setups"}) {
            EXPECT_NE(parsed.out.find(named), std::string::npos) << flag << ": " << named;
        }
    }
}

}  // namespace
}  // namespace spaltwerk::tools
