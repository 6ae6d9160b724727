// Cut lists through spaltwerk-batch's run: for seeded random cut lists, text, JSON, SVG, the saw
// list and the labels come from one plan, and that plan keeps every rule of its cut list (each part cut exactly as often
// as its count, no stock type used more often than there is of it, every whole fitting with its
// trim and losses) at the cost and bound the JSON states.

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/formats/cut_list_json.h>
#include <spaltwerk/tools/batch_run.h>
#include <spaltwerk/tools/exit_codes.h>
#include "checked_cut_list.h"
#include "random_cut_lists.h"

namespace spaltwerk::tools {
namespace {

using json = nlohmann::json;

struct CutListRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

CutListRun runCutListJob(const std::string& jobText, OutputFormat format, bool english) {
    BatchOptions options;
    options.format = format;
    options.languageCode = english ? "E" : "";
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = runBatch(options, jobText, "job.json", out, err);
    return {exitCode, out.str(), err.str()};
}

// The plan the JSON document describes, as the engine's plan value.
engine::CutPlan planOf(const json& plan) {
    engine::CutPlan cutPlan;
    for (const json& whole : plan["wholes"]) {
        engine::CutWhole& cut = cutPlan.wholes.emplace_back();
        cut.stock = whole["stock"].get<std::size_t>();
        for (const json& piece : whole["pieces"]) {
            cut.pieces.push_back(piece["part"].get<std::size_t>());
        }
    }
    return cutPlan;
}

// A decimal of the JSON document, exactly: its number as written.
engine::Decimal decimalOf(const json& value) {
    return engine::parseDecimal(value.dump(), '.', true).value.value_or(engine::Decimal{-1});
}

// The labels' table: its header, then a row a piece whose part, bar and "n/of" the plan bears out.
void expectLabelsOfThePlan(const std::string& table, const engine::CheckedCutList& checked,
                           const engine::CutPlan& plan, const std::string& where) {
    const engine::CutList& cutList = checked.cutList();
    std::istringstream rows(table);
    std::string row;
    std::getline(rows, row);
    EXPECT_EQ(row, "text,material,part,length,bar,piece") << where;
    std::vector<std::int64_t> seen(cutList.parts.size(), 0);
    std::size_t labels = 0;
    while (std::getline(rows, row)) {
        ++labels;
        // The last three cells never need quotes: length, bar, n/of.
        const std::size_t piece = row.rfind(',');
        const std::size_t bar = row.rfind(',', piece - 1);
        const std::size_t length = row.rfind(',', bar - 1);
        const std::size_t whole = std::stoul(row.substr(bar + 1, piece - bar - 1)) - 1;
        const std::string of = row.substr(piece + 1);
        ASSERT_LT(whole, plan.wholes.size()) << where << row;
        // The piece: the first part on that bar of that length whose next number it is.
        bool found = false;
        for (const std::size_t part : plan.wholes[whole].pieces) {
            const std::string expected = std::to_string(seen[part] + 1) + "/" +
                                         std::to_string(cutList.parts[part].count);
            if (engine::formatDecimal(cutList.parts[part].size) ==
                    row.substr(length + 1, bar - length - 1) &&
                of == expected) {
                ++seen[part];
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found) << where << row;
    }
    std::size_t pieces = 0;
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        EXPECT_EQ(seen[p], cutList.parts[p].count) << where << " part " << p;
        pieces += static_cast<std::size_t>(cutList.parts[p].count);
    }
    EXPECT_EQ(labels, pieces) << where;
}

TEST(CutListPropertyTest, TextJsonAndSvgShowOneSoundPlan) {
    spaltwerk::testing::Random random(2412);
    int plans = 0;
    for (int n = 0; n < 40; ++n) {
        spaltwerk::testing::CutListKind kind;
        kind.partTypes = random.between(1, 12);
        kind.mostPerType = random.between(1, 20);
        kind.costsAreLengths = random.oneIn(2);
        kind.withOffcuts = random.oneIn(2);
        kind.limitedCounts = !random.oneIn(3);
        const engine::CutList cutList = spaltwerk::testing::randomCutList(random, kind);
        const std::string jobText = formats::cutListJson(cutList);
        const std::string where = "cut list " + std::to_string(n) + ":\n" + jobText;
        const bool english = n % 2 == 0;
        const CutListRun text = runCutListJob(jobText, OutputFormat::Text, english);
        const CutListRun document = runCutListJob(jobText, OutputFormat::Json, english);
        const CutListRun svg = runCutListJob(jobText, OutputFormat::Svg, english);
        ASSERT_EQ(text.exitCode, kExitPlan) << where << text.err;
        ASSERT_EQ(document.exitCode, kExitPlan) << where;
        ASSERT_EQ(svg.exitCode, kExitPlan) << where;
        ++plans;

        const json doc = json::parse(document.out);
        ASSERT_EQ(doc["result"], "plan") << where;
        const json& plan = doc["plan"];
        const engine::CutPlan cutPlan = planOf(plan);
        const engine::CheckedCutList checked = spaltwerk::testing::accepted(cutList);
        EXPECT_EQ(engine::planViolation(checked, cutPlan), std::nullopt) << where;
        const engine::CutPlanTotals totals = engine::totalsOf(checked, cutPlan);
        EXPECT_EQ(decimalOf(plan["cost"]), totals.cost) << where;
        EXPECT_LE(decimalOf(plan["lowerBound"]), totals.cost) << where;
        EXPECT_EQ(plan["proven"].get<bool>(), decimalOf(plan["lowerBound"]) == totals.cost)
            << where;
        EXPECT_EQ(decimalOf(plan["waste"]), totals.waste) << where;
        EXPECT_EQ(formats::readCutListJson(doc["job"].dump(), "job", english), cutList) << where;

        // Every piece starts where the trim, the pieces before it and their losses end.
        for (std::size_t w = 0; w < cutPlan.wholes.size(); ++w) {
            const std::vector<engine::Decimal> starts =
                engine::pieceStarts(checked, cutPlan.wholes[w]);
            for (std::size_t p = 0; p < starts.size(); ++p) {
                EXPECT_EQ(decimalOf(plan["wholes"][w]["pieces"][p]["at"]), starts[p]) << where;
            }
        }
        // One label a piece: each part's pieces numbered 1 to its count, each on a bar that holds
        // that part; the saw list counts the cuts the plan's bars take.
        const CutListRun labels = runCutListJob(jobText, OutputFormat::Labels, english);
        ASSERT_EQ(labels.exitCode, kExitPlan) << where;
        expectLabelsOfThePlan(labels.out, checked, cutPlan, where);
        const CutListRun saw = runCutListJob(jobText, OutputFormat::Saw, english);
        ASSERT_EQ(saw.exitCode, kExitPlan) << where;
        std::int64_t cuts = 0;
        for (const engine::CutWhole& whole : cutPlan.wholes) {
            cuts += engine::sawCutsOf(checked, whole);
        }
        EXPECT_TRUE(saw.out.ends_with(": " + std::to_string(cuts) + "\n")) << where << saw.out;

        // The text names the plan's cost; the diagram is well-formed XML.
        EXPECT_NE(text.out.find(engine::formatDecimal(totals.cost)), std::string::npos) << where;
        xmlDoc* parsed = xmlReadMemory(svg.out.data(), static_cast<int>(svg.out.size()), "plan.svg",
                                       nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
        EXPECT_NE(parsed, nullptr) << where;
        xmlFreeDoc(parsed);
    }
    EXPECT_EQ(plans, 40);
}

}  // namespace
}  // namespace spaltwerk::tools
