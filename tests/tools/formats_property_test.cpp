// The three formats of spaltwerk-batch describe one and the same plan: on seeded random jobs
// the text is the engine's lines byte for byte, the JSON holds the plan those lines show
// (checked against the job and against the schema), and the diagram is well-formed SVG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <libxml/parser.h>
#include <nlohmann/json.hpp>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/tools/batch_run.h>

#include "seeded_random.h"

namespace spaltwerk::tools {
namespace {

using nlohmann::json;

// Makes random job files from a fixed seed, runs each through runBatch once per format and
// compares the results. The exit codes must agree first; then a refusal is checked by its message,
// and a plan by reading the text back into numbers and holding the JSON against them, the job and
// a direct engine call. The SVG only has to parse as XML. The JSON documents are also collected in
// a temporary folder, which an external validator checks in one go after the last job.
struct BatchRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

BatchRun run(const std::string& jobText, OutputFormat format, const std::string& language = "") {
    BatchOptions options;
    options.format = format;
    options.languageCode = language;
    // Stats stay on for every run, because the step count and the limit flag are later read from
    // err and compared with the JSON.
    options.stats = true;
    std::ostringstream out;
    std::ostringstream err;
    BatchRun result;
    result.exitCode = runBatch(options, jobText, "job", out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A job file of up to 18 part types in random grid columns; now and then a text line of any
// bytes, a negative loss, ten-digit sizes, or two fields of one size (which the window refuses).
std::string randomJobFile(spaltwerk::testing::Random& random) {
    // Every draw advances the one seeded generator, so adding, removing or reordering a draw
    // changes all the jobs that follow.
    auto between = [&random](std::int64_t low, std::int64_t high) {
        return random.between(low, high);
    };
    const std::int64_t whole =
        between(0, 7) == 0 ? between(1000000000, 2147483647) : between(30, 100000);
    const std::int64_t loss = between(0, 9) == 0 ? -between(1, 20) : between(0, whole / 40);
    std::string job =
        "Groesse=" + std::to_string(whole) + "\nVerlustname=" + std::to_string(loss) + "\n";
    const int types = static_cast<int>(between(1, 18));
    std::vector<bool> used(20, false);
    std::int64_t lastSize = 0;
    for (int i = 0; i < types; ++i) {
        const int column = engine::kGridNumbers[static_cast<std::size_t>(between(0, 17))];
        // A column drawn twice is skipped, so a job can have fewer fields than types. The column
        // is also the index here and must stay below 20.
        if (used[static_cast<std::size_t>(column)]) {
            continue;
        }
        used[static_cast<std::size_t>(column)] = true;
        // The lower limit makes 29 pieces of one size too long for a whole: with 1000 it is 1000 /
        // 29 + 1 = 35, and 29 * 35 = 1015. Repeating lastSize gives two fields of one size.
        const std::int64_t size =
            (lastSize > 0 && between(0, 30) == 0) ? lastSize : between(whole / 29 + 1, whole - 1);
        lastSize = size;
        // Dividing 1024 by types keeps the total within 1024 parts: 18 types allow 56 each, 1008
        // together. Skipped columns only lower it.
        job += "TM" + std::to_string(column) + "=" + std::to_string(size) + "\nAM" +
               std::to_string(column) + "=" + std::to_string(between(1, 1024 / types)) + "\n";
    }
    if (between(0, 2) == 0) {
        job += "textfeld=";
        for (std::int64_t n = between(0, 80); n > 0; --n) {
            const char byte = static_cast<char>(between(0, 255));
            // A newline would end the text line early and leave the remaining bytes as a line of
            // their own, so it becomes a space.
            job += byte == '\n' ? ' ' : byte;
        }
        job += "\n";
    }
    return job;
}

struct TextWhole {
    int number = 0;
    std::int64_t sum = 0;
    std::vector<std::int64_t> sizes;
};

// " ( 0<w> ) * <sum> * = a,b,c,   " and a rule line after each.
std::vector<TextWhole> parseText(const std::string& text) {
    std::vector<TextWhole> wholes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test that passes over rule lines and other output.
        if (line.rfind(" ( 0", 0) != 0) {
            continue;
        }
        TextWhole whole;
        std::istringstream fields(line);
        std::string open;
        std::string close;
        std::string star;
        // The stream reads decimal, so the leading 0 of the number does not make it octal: "012"
        // gives 12. The last two reads into star take the second asterisk and the equals sign.
        fields >> open >> whole.number >> close >> star >> whole.sum >> star >> star;
        std::string list;
        fields >> list;
        std::istringstream sizes(list);
        std::string size;
        // The comma after the last size yields no empty item: "300,300,200," gives three sizes,
        // and stoll never sees an empty text.
        while (std::getline(sizes, size, ',')) {
            whole.sizes.push_back(std::stoll(size));
        }
        wholes.push_back(whole);
    }
    return wholes;
}

std::string statsValue(const std::string& stats, const std::string& key) {
    const std::size_t at = stats.find(key + "=");
    // The value runs to the next space or newline: in "steps=12 limit_hit=0" the key steps gives
    // "12". A missing key gives an empty text, which matches no number.
    return at == std::string::npos
               ? ""
               : stats.substr(at + key.size() + 1,
                              stats.find_first_of(" \n", at) - at - key.size() - 1);
}

void expectPlanDescribedAlike(const std::string& jobText, const BatchRun& text, const json& doc,
                              const std::string& where) {
    const json& job = doc["job"];
    const json& plan = doc["plan"];
    ASSERT_EQ(doc["result"], "plan") << where;
    EXPECT_EQ(plan["method"], "window") << where;

    // The text is the engine's own lines.
    auto planTable = std::make_unique<engine::PlanTable>();
    // Calls the engine directly, past runBatch, so that the expected lines do not come from the
    // code under test.
    const engine::Calculation calculation =
        engine::calculate(formats::parseJobFile(jobText), *planTable);
    std::string engineLines;
    for (const std::string& line : calculation.lines) {
        engineLines += line + "\n";
    }
    EXPECT_EQ(text.out, engineLines) << where;

    const std::vector<TextWhole> textWholes = parseText(text.out);
    ASSERT_EQ(plan["wholes"].size(), textWholes.size()) << where;
    EXPECT_EQ(plan["wholeCount"], textWholes.size()) << where;
    EXPECT_LE(plan["lowerBound"].get<std::int64_t>(), plan["wholeCount"].get<std::int64_t>())
        << where;
    // dump() writes a JSON integer as bare digits, so it can be compared with the stats text
    // without converting either.
    EXPECT_EQ(plan["steps"].dump(), statsValue(text.err, "steps")) << where;
    EXPECT_EQ(plan["limitHit"].get<bool>() ? "1" : "0", statsValue(text.err, "limit_hit")) << where;

    std::map<std::string, std::int64_t> sizeOfField;
    std::map<std::string, std::int64_t> placed;
    for (const json& part : job["parts"]) {
        sizeOfField[part["field"]] = part["size"].get<std::int64_t>();
        placed[part["field"]] = 0;
    }
    std::int64_t waste = 0;
    for (std::size_t w = 0; w < textWholes.size(); ++w) {
        const json& whole = plan["wholes"][w];
        EXPECT_EQ(whole["number"], textWholes[w].number) << where;
        EXPECT_EQ(whole["sum"], textWholes[w].sum) << where;
        EXPECT_EQ(whole["rest"], job["wholeSize"].get<std::int64_t>() - textWholes[w].sum) << where;
        waste += whole["rest"].get<std::int64_t>();
        // The loop below indexes both lists with p, so unequal lengths must end the comparison
        // here.
        ASSERT_EQ(whole["pieces"].size(), textWholes[w].sizes.size()) << where;
        for (std::size_t p = 0; p < textWholes[w].sizes.size(); ++p) {
            const json& piece = whole["pieces"][p];
            EXPECT_EQ(piece["size"], textWholes[w].sizes[p]) << where;
            // A field name the job does not have is inserted with size 0 and so fails against the
            // printed size.
            EXPECT_EQ(sizeOfField[piece["field"]], textWholes[w].sizes[p]) << where;
            ++placed[piece["field"]];
        }
    }
    EXPECT_EQ(plan["waste"], waste) << where;
    for (const json& part : job["parts"]) {
        // Together with the size check above, this proves that each field got exactly the pieces
        // it asked for, none lost and none extra.
        EXPECT_EQ(placed[part["field"]], part["count"].get<std::int64_t>())
            << where << " " << part["field"];
    }
}

void expectWellFormedSvg(const std::string& svg, const std::string& where) {
    // The parser returns null for a document that is not well-formed. The flags keep it off the
    // network and silence its own messages; xmlFreeDoc accepts the null.
    xmlDoc* doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "plan.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(doc, nullptr) << where;
    xmlFreeDoc(doc);
}

TEST(FormatsPropertyTest, TextJsonAndSvgOfRandomJobsShowOnePlan) {
    spaltwerk::testing::Random random(1317);
    const std::filesystem::path documents =
        std::filesystem::temp_directory_path() /
        ("spaltwerk-json-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(random.between(0, 999999999)));
    std::filesystem::create_directories(documents);
    int plans = 0;
    int refusals = 0;
    for (int n = 0; n < 300; ++n) {
        const std::string jobText = randomJobFile(random);
        const std::string where = "job " + std::to_string(n) + ":\n" + jobText;
        const std::string language = n % 2 == 0 ? "E" : "";
        const BatchRun text = run(jobText, OutputFormat::Text, language);
        const BatchRun jsonRun = run(jobText, OutputFormat::Json, language);
        const BatchRun svg = run(jobText, OutputFormat::Svg, language);
        ASSERT_EQ(jsonRun.exitCode, text.exitCode) << where;
        ASSERT_EQ(svg.exitCode, text.exitCode) << where;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the validator runs. Writing before the branch puts refusals under the schema too.
        std::ofstream(documents / (std::to_string(n) + ".json")) << jsonRun.out;
        const json doc = json::parse(jsonRun.out);
        if (text.exitCode == kExitRefused) {
            ++refusals;
            EXPECT_EQ(doc["result"], "refused") << where;
            // Appended, not joined to a literal: GCC 12's false -Wrestrict (GCC bug 105329).
            EXPECT_EQ(std::string(" ").append(doc["message"].get<std::string>()).append(" "),
                      text.err.substr(std::string("message:").size(),
                                      text.err.size() - std::string("message:").size() - 1))
                << where;
            EXPECT_EQ(text.out + svg.out, "") << where;
            continue;
        }
        ASSERT_EQ(text.exitCode, 0) << where;
        ++plans;
        expectPlanDescribedAlike(jobText, text, doc, where);
        expectWellFormedSvg(svg.out, where);
    }
    // Guards the generator: if nearly all jobs were refused, or none, one of the two branches
    // would go untested while the test still passed.
    EXPECT_GT(plans, 200);
    EXPECT_GT(refusals, 0);

    // The shell started by std::system expands the wildcard, so one validator run receives the
    // documents of all jobs.
    const std::string command = std::string(SPALTWERK_PYTHON) + " " + SPALTWERK_VALIDATE_JSON +
                                " " + SPALTWERK_JSON_SCHEMA + " " + documents.string() + "/*.json";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::filesystem::remove_all(documents);
}

}  // namespace
}  // namespace spaltwerk::tools
