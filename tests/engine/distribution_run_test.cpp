/*
 * Runs complete jobs, given as the texts of their input fields, through calculate and compares the
 * resulting plan, rests, step count and printed lines with values worked out by hand. The plan is
 * read back from the PlanTable that calculate fills and, in the table-driven cases, from the
 * returned plan as well, so the two must agree. The last test bypasses calculate and runs the
 * literal search on its working tables to look at the repeat flags.
 */
#include <spaltwerk/engine/search.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <spaltwerk/engine/calculate.h>
#include "engine_test_support.h"
#include "literal_run.h"

namespace spaltwerk::engine {
namespace {

using testing::jobFields;
using testing::Pattern;
using testing::planOf;

// The plan is compared exactly, so the order of the wholes and of the pieces within each counts.
// waste sums the rests of all wholes, wasteBeforeLast those of all but the last: wholes of 10 cut
// as 3+3+3 three times and then a single 3 leave 1+1+1+7 = 10 and 3.
struct PlanCase {
    const char* name;
    JobFields fields;
    std::vector<Pattern> plan;
    std::int64_t waste;
    std::int64_t wasteBeforeLast;
};

class DistributionRunTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DistributionRunTest, ReportsTheBestPlanOfTheSearch) {
    const PlanCase& c = GetParam();
    PlanTable planTable;
    const Calculation calculation = calculate(c.fields, planTable);
    // Fatal, since the checks below need a plan, which a rejected job does not offer.
    ASSERT_FALSE(calculation.rejection);
    EXPECT_EQ(planOf(planTable), c.plan);
    EXPECT_EQ(pieceSizesOf(calculation.plan), c.plan);
    EXPECT_EQ(calculation.plan.waste, c.waste);
    EXPECT_EQ(calculation.plan.wasteBeforeLast, c.wasteBeforeLast);
    // A search cut off by the limit could have missed a better plan, so these cases must finish
    // within it.
    EXPECT_FALSE(calculation.stats.stepLimitReached);
}

// In the tie-break case, 5+5 and 3+3+3 would also use two wholes of 12 with a total rest of 5, but
// 2 of it falls before the last whole; 5+3+3 and 5+3 leave only 1 there and win. In the loss case,
// 45+10+45 fills the whole of 100, yet the 10 lost to the cut is reported as rest. Case names
// become test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Jobs, DistributionRunTest,
    ::testing::Values(
        PlanCase{"three_wholes_without_rest",
                 jobFields({{"Groesse", "1000"},
                            {"Verlustname", "0"},
                            {"TM1", "300"},
                            {"AM1", "5"},
                            {"TM2", "200"},
                            {"AM2", "5"},
                            {"TM3", "100"},
                            {"AM3", "5"}}),
                 {{300, 300, 300, 100}, {300, 300, 200, 200}, {200, 200, 200, 100, 100, 100, 100}},
                 0,
                 0},
        PlanCase{"one_whole",
                 jobFields({{"Groesse", "1000"}, {"TM1", "300"}, {"AM1", "2"}}),
                 {{300, 300}},
                 400,
                 0},
        PlanCase{"repeats_until_counts_run_short",
                 jobFields({{"Groesse", "10"}, {"TM1", "3"}, {"AM1", "10"}}),
                 {{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3}},
                 10,
                 3},
        PlanCase{"backtracking_saves_a_whole",
                 jobFields({{"Groesse", "10"},
                            {"TM1", "5"},
                            {"AM1", "2"},
                            {"TM2", "4"},
                            {"AM2", "4"},
                            {"TM3", "3"},
                            {"AM3", "4"}}),
                 {{5, 5}, {4, 3, 3}, {4, 3, 3}, {4, 4}},
                 2,
                 0},
        PlanCase{
            "tie_break_larger_last_rest",
            jobFields({{"Groesse", "12"}, {"TM1", "5"}, {"AM1", "2"}, {"TM2", "3"}, {"AM2", "3"}}),
            {{5, 3, 3}, {5, 3}},
            5,
            1},
        PlanCase{
            "loss_is_part_of_the_rest",
            jobFields({{"Groesse", "100"}, {"Verlustname", "10"}, {"TM1", "45"}, {"AM1", "2"}}),
            {{45, 45}},
            10,
            0},
        // A total rest above 999999999 must still be reported.
        PlanCase{"huge_rest_is_still_a_plan",
                 jobFields({{"Groesse", "2000000000"}, {"TM1", "1500000000"}, {"AM1", "2"}}),
                 {{1500000000}, {1500000000}},
                 1000000000,
                 500000000}),
    [](const auto& info) { return info.param.name; });

// Two parts of 60 exceed a whole of 100, so each whole holds one part and leaves 40. With a single
// possible pattern, the search needs exactly one step for each whole.
TEST(DistributionRunTest, ThousandTwentyFourPartsEachInAWholeOfItsOwn) {
    PlanTable planTable;
    const Calculation calculation =
        calculate(jobFields({{"Groesse", "100"}, {"TM1", "60"}, {"AM1", "1024"}}), planTable);
    const std::vector<Pattern> plan = planOf(planTable);
    EXPECT_EQ(plan, std::vector<Pattern>(1024, Pattern{60}));
    EXPECT_EQ(calculation.stats.steps, 1024);
    EXPECT_EQ(calculation.plan.waste, 1024 * 40);
    EXPECT_EQ(calculation.lines.back(), std::string(84, '='));
    // The index counts from zero and lands on the whole numbered 1024, so the 1023 wholes before
    // it take two lines each.
    EXPECT_EQ(calculation.lines[2 * 1023].substr(0, 12), " ( 01024 ) *");
}

TEST(DistributionRunTest, StopsAfterExactly80000ForwardSteps) {
    PlanTable planTable;
    const Calculation calculation = calculate(jobFields({{"Groesse", "500"},
                                                         {"TM1", "97"},
                                                         {"AM1", "41"},
                                                         {"TM2", "61"},
                                                         {"AM2", "27"},
                                                         {"TM3", "43"},
                                                         {"AM3", "33"},
                                                         {"TM4", "29"},
                                                         {"AM4", "29"}}),
                                              planTable);
    EXPECT_TRUE(calculation.stats.stepLimitReached);
    EXPECT_EQ(calculation.stats.steps, kStepLimit);
    // The best plan found by then is complete: every part of the job is placed.
    std::map<std::int32_t, int> placed;
    // Counts the pieces of each size over the whole plan; comparing complete maps catches missing
    // pieces as well as surplus ones or foreign sizes.
    for (const Pattern& whole : planOf(planTable)) {
        for (std::int32_t piece : whole) {
            ++placed[piece];
        }
    }
    EXPECT_EQ(placed, (std::map<std::int32_t, int>{{97, 41}, {61, 27}, {43, 33}, {29, 29}}));
}

// Runs the literal search on a job of one part type and returns its tables.
std::unique_ptr<reference::WorkingTables> runOn(std::int32_t wholeSize, std::int32_t size,
                                                std::int32_t count) {
    // The tables are filled directly, without the field checks of calculate. The one part type
    // goes into slot 1, and the search starts at whole 1.
    auto tables = std::make_unique<reference::WorkingTables>();
    tables->wholeSize = wholeSize;
    tables->demandSize[1][1] = size;
    tables->demandCount[1][1] = count;
    tables->curWhole = 1;
    reference::runDistribution(*tables);
    return tables;
}

TEST(RepeatRuleTest, RepeatsExactlyWhenTheCountsHoldThePatternTwice) {
    // Three pieces of 3 to a whole of 10: a count of 6 = 2 x 3 repeats, 5 does not.
    EXPECT_EQ(runOn(10, 3, 6)->repeatFlag[2], 1);
    EXPECT_EQ(runOn(10, 3, 5)->repeatFlag[2], 0);

    // The flag at index w + 1 tells whether the pattern of whole w repeats. Ten parts are 10, 7
    // and 4 before wholes 1, 2 and 3: the first two counts hold 2 x 3 pieces, so flags 2 and 3 are
    // set, but 4 does not, so flag 4 stays 0.
    const auto tenParts = runOn(10, 3, 10);
    EXPECT_EQ(tenParts->repeatFlag[2], 1);
    EXPECT_EQ(tenParts->repeatFlag[3], 1);
    EXPECT_EQ(tenParts->repeatFlag[4], 0);
}

}  // namespace
}  // namespace spaltwerk::engine
