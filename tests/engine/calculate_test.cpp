/*
 * Runs typed jobs through calculate and checks both of its results: the Calculation it returns and
 * the PlanTable it writes into. The table outlives a call, so several tests put two jobs through
 * the same table to see what the second one replaces, clears or keeps. Numbers land in the rows'
 * jobValue, the pieces of whole n in the pattern of row n, the text line in row 1. A refused job
 * comes back as a rejection, an unreadable number as a thrown ConversionError, and the two leave
 * the table in different states.
 */
#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/result_report.h>

#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace spaltwerk::engine {
namespace {

using testing::jobFields;
using testing::Pattern;
using testing::planOf;

// Worked by hand, with no loss: 700 + 250 twice, 400 + 400 twice, then 400 + 250, five wholes in
// all. Fields 4, 1 and 11 are not in size order, so a mix-up of field number and sorted slot
// shows.
const JobFields kThreeTypes = jobFields({{"Groesse", "1000"},
                                         {"Verlustname", "0"},
                                         {"TM4", "250"},
                                         {"AM4", "3"},
                                         {"TM1", "700"},
                                         {"AM1", "2"},
                                         {"TM11", "400"},
                                         {"AM11", "5"},
                                         {"textfeld", "Regal"}});

TEST(CalculateTest, StoresTheTypedValuesByFieldNotBySortedSlot) {
    PlanTable planTable;
    calculate(kThreeTypes, planTable);
    // Row n holds the size from field n and row 20 + n its count, so TM4 is in row 4 and AM4 in
    // row 24. Rows 41 and 42 hold the whole size and the loss.
    EXPECT_EQ(planTable[4].jobValue, 250);
    EXPECT_EQ(planTable[24].jobValue, 3);
    EXPECT_EQ(planTable[1].jobValue, 700);
    EXPECT_EQ(planTable[21].jobValue, 2);
    EXPECT_EQ(planTable[11].jobValue, 400);
    EXPECT_EQ(planTable[31].jobValue, 5);
    EXPECT_EQ(planTable[41].jobValue, 1000);
    EXPECT_EQ(planTable[42].jobValue, 0);
    EXPECT_EQ(planTable[2].jobValue, 0);
    EXPECT_EQ(planTable[1].text, "Regal");
}

TEST(CalculateTest, RefusedJobStillStoresJobValuesAndTextButNoWhole) {
    PlanTable planTable;
    calculate(kThreeTypes, planTable);
    const Calculation refused = calculate(
        jobFields({{"Groesse", "1000"}, {"TM1", "300"}, {"AM1", "2"}, {"AM5", "4"}}), planTable);
    ASSERT_EQ(refused.rejection, Rejection::IncompletePair);
    EXPECT_TRUE(refused.lines.empty());
    EXPECT_TRUE(planOf(planTable).empty());
    EXPECT_EQ(planTable[25].jobValue, 4);
    EXPECT_EQ(planTable[5].jobValue, 0);
    // Row 4 held 250 from the job before: a refused job still replaces the old values.
    EXPECT_EQ(planTable[4].jobValue, 0);
    EXPECT_EQ(planTable[1].text, "");
}

// The wholes handed back are the plan the plan table holds, row for row, whole 1 first, each
// piece with the field it came from, and the job as typed and as sorted.
TEST(CalculateTest, HandsBackTheWholesItStores) {
    PlanTable planTable;
    const Calculation calculation = calculate(kThreeTypes, planTable);
    ASSERT_FALSE(calculation.rejection);
    ASSERT_EQ(calculation.plan.wholes.size(), 5u);
    EXPECT_EQ(calculation.plan.wholes[0].pieces, (std::vector<PlannedPiece>{{700, 1}, {250, 4}}));
    EXPECT_EQ(calculation.plan.wholes[4].pieces, (std::vector<PlannedPiece>{{400, 11}, {250, 4}}));
    EXPECT_EQ(calculation.lines.size(), 2 * calculation.plan.wholes.size());
    for (std::size_t w = 1; w <= calculation.plan.wholes.size(); ++w) {
        EXPECT_EQ(patternRowOf(calculation.plan.wholes[w - 1]),
                  planTable[static_cast<int>(w)].pattern)
            << "whole " << w;
    }
    // Five wholes fill rows 1 to 5, so the next row has to be empty.
    EXPECT_EQ(planTable[6].pattern, PatternRow{});
    EXPECT_EQ(calculation.job.typed.sizes[1], 700);
    EXPECT_EQ(calculation.job.sorted.sizes[1], 700);

    const Calculation refused =
        calculate(jobFields({{"Groesse", "1000"}, {"TM1", "300"}, {"AM5", "4"}}), planTable);
    EXPECT_TRUE(refused.plan.wholes.empty());
    EXPECT_EQ(refused.job.typed.counts[5], 4);
}

TEST(CalculateTest, ShorterPlanClearsTheWholesOfTheLongerOneBefore) {
    PlanTable planTable;
    // 60 goes only once into 100, so the count is also the number of wholes: 5 first, then 3,
    // which leaves rows 4 and 5 to be cleared.
    calculate(jobFields({{"Groesse", "100"}, {"TM1", "60"}, {"AM1", "5"}}), planTable);
    ASSERT_EQ(planOf(planTable).size(), 5u);
    calculate(jobFields({{"Groesse", "100"}, {"TM1", "60"}, {"AM1", "3"}}), planTable);
    EXPECT_EQ(planOf(planTable).size(), 3u);
    EXPECT_EQ(planTable[4].pattern, (decltype(planTable[4].pattern){}));
    EXPECT_EQ(planTable[5].pattern, (decltype(planTable[4].pattern){}));
}

TEST(CalculateTest, LanguageCodeSurvivesEveryCalculation) {
    PlanTable planTable;
    planTable.setLanguageCode("E");
    calculate(kThreeTypes, planTable);
    calculate(JobFields::blank(), planTable);
    EXPECT_EQ(planTable.languageCode(), "E");
}

TEST(CalculateTest, ConversionErrorLeavesOnlyTheClearedNumbers) {
    PlanTable planTable;
    calculate(kThreeTypes, planTable);
    JobFields bad = kThreeTypes;
    bad.setText("textfeld", "neu");
    bad.setText("AM11", "12.5");
    EXPECT_THROW(calculate(bad, planTable), ConversionError);
    EXPECT_TRUE(planOf(planTable).empty());
    // TM4 still reads 250 in the bad job, yet row 4 is 0: the old numbers go before the failure,
    // and the new ones are not stored. The text line is not touched by then, so the old one stays.
    EXPECT_EQ(planTable[4].jobValue, 0);
    EXPECT_EQ(planTable[41].jobValue, 0);
    EXPECT_EQ(planTable[1].text, "Regal");
}

TEST(CalculateTest, SameJobTwiceGivesTheSameLines) {
    PlanTable planTable;
    const Calculation first = calculate(kThreeTypes, planTable);
    const Calculation second = calculate(kThreeTypes, planTable);
    EXPECT_EQ(first.lines, second.lines);
    // Two empty reports would be equal as well.
    EXPECT_FALSE(first.lines.empty());
}

}  // namespace
}  // namespace spaltwerk::engine
