// A plan from the wholes a search found: each piece from its part field, rests as the window
// counts them, and the waste before the last whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/plan.h>

#include "engine_test_support.h"

namespace spaltwerk::engine {
namespace {

// A job as typed whose part fields are the given grid numbers with their sizes and counts.
struct TypedPart {
    int field;
    std::int32_t size;
    std::int32_t count;
};

Job typedJob(std::int32_t wholeSize, std::int32_t loss, const std::vector<TypedPart>& parts) {
    Job job;
    job.wholeSize = wholeSize;
    job.lossPerCut = loss;
    for (const TypedPart& part : parts) {
        job.sizes[part.field] = part.size;
        job.counts[part.field] = part.count;
    }
    return job;
}

std::vector<std::vector<std::string>> fieldsOf(const Plan& plan) {
    std::vector<std::vector<std::string>> fields;
    for (const PlannedWhole& whole : plan.wholes) {
        fields.emplace_back();
        for (const PlannedPiece& piece : whole.pieces) {
            fields.back().push_back(piece.field == kNoField ? "-" : sizeFieldName(piece.field));
        }
    }
    return fields;
}

TEST(PlanTest, PiecesComeFromFieldsInFieldOrderFillingTheirCounts) {
    // Two fields of one size can only come from a plan made elsewhere than the window.
    const Job job = typedJob(1000, 0, {{1, 300, 2}, {2, 200, 1}, {13, 300, 1}, {19, 120, 1}});
    struct Case {
        std::vector<PieceSizes> wholes;
        std::vector<std::vector<std::string>> fields;
    };
    const std::vector<Case> cases = {
        {{{300, 300, 200}, {300}}, {{"TM1", "TM1", "TM2"}, {"TM13"}}},
        {{{300}, {300, 300, 120}}, {{"TM1"}, {"TM1", "TM13", "TM19"}}},
        // Beyond every count a piece stays with the last field of its size; no field, none.
        {{{300, 300, 300, 300}, {999}}, {{"TM1", "TM1", "TM13", "TM13"}, {"-"}}},
    };
    for (const Case& c : cases) {
        const Plan plan = makePlan(job, c.wholes);
        EXPECT_EQ(fieldsOf(plan), c.fields);
        EXPECT_EQ(pieceSizesOf(plan), c.wholes);
    }
}

TEST(PlanTest, RestIsTheWholeLessTheSizesLossesIncluded) {
    const Plan plan = makePlan(typedJob(1000, 25, {{1, 300, 2}, {2, 200, 1}}),
                               {{300, 300, 200}, {1000}, {700, 600}});
    ASSERT_EQ(plan.wholes.size(), 3u);
    EXPECT_EQ(plan.wholes[0].sizes(), 800);
    EXPECT_EQ(plan.wholes[0].rest, 200);  // two cuts of 25 lie inside these 200
    EXPECT_EQ(plan.wholes[1].rest, 0);
    EXPECT_EQ(plan.wholes[2].sizes(), 1300);  // with a negative loss pieces may add up to more
    EXPECT_EQ(plan.wholes[2].rest, -300);
    EXPECT_EQ(plan.waste, -100);
    EXPECT_EQ(plan.wasteBeforeLast, 200);
}

TEST(PlanTest, EmptyAndLargePlansAddUpIn64Bits) {
    EXPECT_EQ(makePlan(typedJob(1000, 0, {}), {}), Plan{});
    const std::vector<PieceSizes> wholes(1024, PieceSizes{1});
    const Plan plan = makePlan(typedJob(2147483647, 0, {{1, 1, 1024}}), wholes);
    EXPECT_EQ(plan.waste, std::int64_t{2147483646} * 1024);
    EXPECT_EQ(plan.wasteBeforeLast, std::int64_t{2147483646} * 1023);
}

}  // namespace
}  // namespace spaltwerk::engine
