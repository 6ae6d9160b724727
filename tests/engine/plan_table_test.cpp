/*
 * Checks the storage of PlanTable: what a record holds before it is written, what clearNumbers
 * resets and what outlasts it, and that copying and moving carry the contents along.
 */
#include <spaltwerk/engine/plan_table.h>

#include <utility>

#include <gtest/gtest.h>

namespace spaltwerk::engine {
namespace {

// The table is const, so reading an unwritten record cannot depend on creating it first. Indexes
// run from 0 up to and including kPlanRecords.
TEST(PlanTableTest, ARecordNeverWrittenReadsAsFresh) {
    const PlanTable table;
    for (int record : {0, 1, 2, 1024, kPlanRecords}) {
        EXPECT_EQ(table[record].jobValue, 0);
        EXPECT_EQ(table[record].pattern, PatternRow{});
        EXPECT_EQ(table[record].text, "");
    }
}

// Clearing zeroes the numbers of records 1..1024 only, whichever were written, and keeps texts.
TEST(PlanTableTest, ClearingKeepsTextsAndTheRecordsBeyondThePlan) {
    PlanTable table;
    table.setLanguageCode("E");
    table.setPrintText("Regal");
    // The records lie on both sides of the limit at 1024, and each holds its own number, so
    // mixed-up records would show.
    for (int record : {1, 2, 41, 1024, 1025, kPlanRecords}) {
        table[record].jobValue = record;
        table[record].pattern[1] = 100;
        table[record].pattern[kPositions] = 7;
    }
    // The copy is taken before the move and must keep its numbers when the moved table is cleared,
    // so the two may not share records.
    const PlanTable copy = table;
    PlanTable moved = std::move(table);
    moved.clearNumbers();
    EXPECT_EQ(copy[1024].jobValue, 1024);
    EXPECT_EQ(copy[41].pattern[kPositions], 7);
    for (int record : {1, 2, 41, 1024}) {
        EXPECT_EQ(moved[record].jobValue, 0) << record;
        EXPECT_EQ(moved[record].pattern, PatternRow{}) << record;
    }
    for (int record : {1025, kPlanRecords}) {
        EXPECT_EQ(moved[record].jobValue, record);
        EXPECT_EQ(moved[record].pattern[1], 100);
    }
    EXPECT_EQ(moved.languageCode(), "E");
    EXPECT_EQ(moved.printText(), "Regal");
}

}  // namespace
}  // namespace spaltwerk::engine
