// How the formats see a plan: pieces attributed to part fields, sums and rests as the window
// counts them, runs of equal wholes, and the cheap lower bound on the number of wholes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <spaltwerk/tools/plan_wholes.h>

namespace spaltwerk::tools {
namespace {

JobOutput jobOf(std::int32_t wholeSize, std::int32_t loss, std::vector<PartField> parts) {
    return {wholeSize, loss, "", std::move(parts)};
}

std::vector<std::vector<std::string>> fieldsOf(const JobOutput& job,
                                               const std::vector<WholeOutput>& wholes) {
    std::vector<std::vector<std::string>> fields;
    for (const WholeOutput& whole : wholes) {
        fields.emplace_back();
        for (const AttributedPiece& piece : whole.pieces) {
            fields.back().push_back(piece.part == kNoField
                                        ? "-"
                                        : job.parts[static_cast<std::size_t>(piece.part)].field);
        }
    }
    return fields;
}

TEST(PlanWholesTest, PiecesGoToFieldsInFieldOrderFillingTheirCounts) {
    // Two fields of one size can only come from a plan made elsewhere than the window.
    const JobOutput job =
        jobOf(1000, 0, {{"TM1", 300, 2}, {"TM2", 200, 1}, {"TM13", 300, 1}, {"TM19", 120, 1}});
    struct Case {
        std::vector<Pieces> wholes;
        std::vector<std::vector<std::string>> fields;
    };
    const std::vector<Case> cases = {
        {{{300, 300, 200}, {300}}, {{"TM1", "TM1", "TM2"}, {"TM13"}}},
        {{{300}, {300, 300, 120}}, {{"TM1"}, {"TM1", "TM13", "TM19"}}},
        // Beyond every count a piece stays with the last field of its size; no field, none.
        {{{300, 300, 300, 300}, {999}}, {{"TM1", "TM1", "TM13", "TM13"}, {"-"}}},
    };
    for (const Case& c : cases) {
        PlanOutput plan;
        plan.wholes = c.wholes;
        EXPECT_EQ(fieldsOf(job, attributeWholes(job, plan)), c.fields);
    }
}

TEST(PlanWholesTest, RestIsTheWholeLessTheSumLossesIncluded) {
    PlanOutput plan;
    plan.wholes = {{300, 300, 200}, {1000}, {700, 600}};
    const JobOutput job = jobOf(1000, 25, {{"TM1", 300, 2}, {"TM2", 200, 1}});
    const std::vector<WholeOutput> wholes = attributeWholes(job, plan);
    ASSERT_EQ(wholes.size(), 3u);
    EXPECT_EQ(wholes[0].sum, 800);
    EXPECT_EQ(wholes[0].rest, 200);  // two cuts of 25 lie inside these 200
    EXPECT_EQ(wholes[1].rest, 0);
    EXPECT_EQ(wholes[2].sum, 1300);  // with a negative loss pieces may add up to more
    EXPECT_EQ(wholes[2].rest, -300);
}

TEST(PlanWholesTest, RunsJoinOnlyEqualNeighbours) {
    const JobOutput job = jobOf(100, 0, {{"TM1", 50, 9}, {"TM2", 30, 9}});
    struct Case {
        std::vector<Pieces> wholes;
        std::vector<std::pair<std::size_t, std::size_t>> runs;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{50}}, {{0, 1}}},
        {{{50, 50}, {50, 50}, {30}, {50, 50}}, {{0, 2}, {2, 1}, {3, 1}}},
        {{{50, 30}, {30, 50}, {30, 50}}, {{0, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        PlanOutput plan;
        plan.wholes = c.wholes;
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        for (const WholeRun& run : runsOfEqualWholes(attributeWholes(job, plan))) {
            runs.emplace_back(run.first, run.count);
        }
        EXPECT_EQ(runs, c.runs) << c.wholes.size() << " wholes";
    }
}

TEST(PlanWholesTest, LowerBoundIsTheLargerOfMaterialAndPiecesPerWhole) {
    struct Case {
        JobOutput job;
        std::int32_t bound;
    };
    const std::vector<Case> cases = {
        {jobOf(1000, 0, {{"TM1", 300, 5}}), 2},                   // 1500 of material
        {jobOf(1000, 100, {{"TM1", 300, 6}}), 3},                 // 2400 with losses, 1100 a whole
        {jobOf(1000, 0, {{"TM1", 10, 60}}), 3},                   // 29 pieces a whole at most
        {jobOf(1000, 0, {{"TM1", 10, 29}, {"TM2", 990, 1}}), 2},  // 30 pieces, 1280 of material
        {jobOf(100, -50, {{"TM1", 60, 4}}), 1},                   // 40 with the negative loss
        {jobOf(100, -200, {{"TM1", 60, 30}}), 2},                 // no room by material
        {jobOf(2000000000, 0, {{"TM1", 1999999999, 1024}}), 1024},
        {jobOf(2147483647, 2147483647, {{"TM1", 2147483646, 1}}), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cheapLowerBound(c.job), c.bound)
            << c.job.wholeSize << " " << c.job.lossPerCut << " " << c.job.parts[0].size;
    }
}

}  // namespace
}  // namespace spaltwerk::tools
