/*
 * Checks the text report of a plan. patternLine formats one whole and also stores its pieces in
 * the plan table under the whole's number; reportPlan does this for a complete plan and puts a
 * rule line after each whole. reportLines has to give the same lines without a table.
 */
#include <spaltwerk/engine/result_report.h>

#include <gtest/gtest.h>

namespace spaltwerk::engine {
namespace {

// Pieces start at index 1; entry 0 and the unused entries stay zero, as in the rows that the
// report stores.
PatternRow rowOf(std::initializer_list<std::int32_t> pieces) {
    PatternRow row{};
    int p = 1;
    for (std::int32_t piece : pieces) {
        row[p++] = piece;
    }
    return row;
}

struct LineCase {
    const char* name;
    int whole;
    PatternRow pieces;
    std::string expected;
};

class PatternLineTest : public ::testing::TestWithParam<LineCase> {};

// Each size and each comma counts as one element, however many digits the size has, and blanks
// fill up to 59. Three pieces take 6 elements and leave 53 blanks; 29 pieces take 58 and leave
// one.
TEST_P(PatternLineTest, NumberSumAndSizesEachWithACommaPaddedTo59Elements) {
    PlanTable planTable;
    EXPECT_EQ(patternLine(GetParam().whole, GetParam().pieces, planTable), GetParam().expected);
    EXPECT_EQ(planTable[GetParam().whole].pattern, GetParam().pieces);
}

// The whole's number gets a "0" in front and is not padded to a width, so 10 becomes 010. The sum
// 4000000000 is beyond a signed 32-bit number and needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Wholes, PatternLineTest,
    ::testing::Values(
        LineCase{"three_pieces", 1, rowOf({500, 300, 200}),
                 " ( 01 ) * 1000 * = 500,300,200," + std::string(53, ' ')},
        LineCase{"whole_ten", 10, rowOf({7}), " ( 010 ) * 7 * = 7," + std::string(57, ' ')},
        LineCase{"whole_hundred", 100, rowOf({42, 8}),
                 " ( 0100 ) * 50 * = 42,8," + std::string(55, ' ')},
        LineCase{"twenty_nine_pieces", 3, rowOf({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}),
                 " ( 03 ) * 57 * = 2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,1, "},
        LineCase{"sum_beyond_32_bits", 2, rowOf({2000000000, 2000000000}),
                 " ( 02 ) * 4000000000 * = 2000000000,2000000000," + std::string(55, ' ')}),
    [](const auto& info) { return info.param.name; });

TEST(ReportPlanTest, EveryWholeLineIsFollowedByTheRuleLine) {
    Job job;
    job.wholeSize = 1000;
    // The job has no part fields, so the pieces belong to none; the report needs only their sizes.
    const Plan plan = makePlan(job, {{500, 300, 200}, {600}, {600}});
    PlanTable planTable;
    const std::vector<std::string> lines = reportPlan(plan, planTable);
    EXPECT_EQ(reportLines(plan), lines);
    EXPECT_EQ(planTable[1].pattern, rowOf({500, 300, 200}));
    EXPECT_EQ(planTable[3].pattern, rowOf({600}));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], std::string(84, '='));
    EXPECT_EQ(lines[3], lines[1]);
    EXPECT_EQ(lines[5], lines[1]);
    EXPECT_EQ(lines[2], " ( 02 ) * 600 * = 600," + std::string(57, ' '));
    EXPECT_EQ(lines[4], " ( 03 ) * 600 * = 600," + std::string(57, ' '));
}

}  // namespace
}  // namespace spaltwerk::engine
