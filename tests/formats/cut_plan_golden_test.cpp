// A cut list's plan as text in both languages and as JSON, against the files written beside its
// fixture in tests/formats/cut_plans/: <name>.de.txt, <name>.en.txt and <name>.json; a fixture
// without a plan gives its refusal's JSON. SPALTWERK_WRITE_GOLDEN=1 writes the files anew from
// the writers, for a change meant to alter them (then read their difference before committing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <spaltwerk/formats/cut_list_csv.h>
#include <spaltwerk/formats/cut_list_json.h>
#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/json_writer.h>

#include "checked_cut_list.h"
#include "cut_plan_fixture.h"

namespace spaltwerk::formats {
namespace {

using engine::Decimal;

const std::vector<std::string> kFixtures = {"roof", "shelf", "markup", "refused_part_too_long"};

// Each output of the fixture by the ending of its file.
std::vector<std::pair<std::string, std::string>> outputsOf(const CutPlanFixture& fixture) {
    if (!fixture.plan) {
        const std::optional<engine::CutListRefusal> refusal = testing::refusalOf(fixture.cutList);
        EXPECT_TRUE(refusal) << fixture.name << " has no plan, but is not refused";
        const std::string message =
            refusal ? engine::refusalMessage(fixture.cutList, *refusal, true) : "";
        return {{".json", cutListRefusalJson(fixture.cutList, message)}};
    }
    const engine::CheckedCutPlan& plan = *fixture.plan;
    return {{".de.txt", cutPlanText(plan, false)},
            {".en.txt", cutPlanText(plan, true)},
            {".json", cutPlanJson(plan)}};
}

TEST(CutPlanGoldenTest, OutputsAreTheFilesWritten) {
    const bool write = std::getenv("SPALTWERK_WRITE_GOLDEN") != nullptr;
    for (const std::string& name : kFixtures) {
        const CutPlanFixture fixture = cutPlanFixture(name);
        for (const auto& [ending, output] : outputsOf(fixture)) {
            const std::filesystem::path path = cutPlansFolder() / (name + ending);
            if (write) {
                std::ofstream(path, std::ios::binary) << output;
                continue;
            }
            EXPECT_EQ(output, fileText(path)) << path;
        }
    }
}

// Lines for a monospaced screen or a printout: each ended by "\n", no tab, no other control
// character, nothing blank at a line's end.
TEST(CutPlanGoldenTest, TextIsPlainLines) {
    for (const std::string& name : kFixtures) {
        const CutPlanFixture fixture = cutPlanFixture(name);
        if (!fixture.plan) {
            continue;
        }
        for (const bool english : {false, true}) {
            const std::string text = cutPlanText(*fixture.plan, english);
            ASSERT_TRUE(text.ends_with('\n')) << name;
            std::size_t start = 0;
            for (std::size_t end = text.find('\n'); end != std::string::npos;
                 start = end + 1, end = text.find('\n', start)) {
                const std::string line = text.substr(start, end - start);
                EXPECT_FALSE(line.ends_with(' ')) << name << ": \"" << line << '"';
                for (const char c : line) {
                    EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
                        << name << ": \"" << line << '"';
                }
            }
        }
    }
}

// The text's last lines, from its header row on, are a stock list of the remnants as offcuts.
TEST(CutPlanGoldenTest, RemnantsListReadsBackAsOffcutStock) {
    const CutPlanFixture fixture = cutPlanFixture("roof");
    const std::vector<engine::StockType> remnants = {{Decimal::whole(1796), 1, {}, "", true},
                                                     {Decimal::whole(1188), 1, {}, "", true}};
    for (const bool english : {false, true}) {
        const std::string text = cutPlanText(*fixture.plan, english);
        const std::size_t header = text.find(english ? "\nlength," : "\nLänge,");
        ASSERT_NE(header, std::string::npos) << text;
        EXPECT_EQ(readStockCsv(text.substr(header + 1), "remnants.csv", english).rows, remnants);
    }
}

// The plan's job is the cut list as its own file holds it: read back, it is the same cut list.
TEST(CutPlanGoldenTest, JobReadsBackAsTheCutList) {
    for (const std::string& name : kFixtures) {
        const CutPlanFixture fixture = cutPlanFixture(name);
        const std::string document =
            fixture.plan ? cutPlanJson(*fixture.plan) : cutListRefusalJson(fixture.cutList, "refused");
        const nlohmann::json job = nlohmann::json::parse(document).at("job");
        EXPECT_EQ(readCutListJson(job.dump(), name, true), fixture.cutList) << name;
    }
}

}  // namespace
}  // namespace spaltwerk::formats
