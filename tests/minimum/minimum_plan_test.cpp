// The minimum plan: hand-checked jobs, the rules on every plan of seeded random jobs, and the
// fewest wholes of small jobs compared with trying every plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/minimum/minimum_plan.h>
#include "exhaustive_plan.h"
#include "random_jobs.h"

namespace spaltwerk::minimum {
namespace {

using spaltwerk::testing::Random;
using spaltwerk::testing::windowPlanOf;
using Pattern = engine::PieceSizes;

struct Part {
    std::int32_t size;
    std::int32_t count;
};

// The parts in fields TM1, TM2, ... in their order.
engine::CheckedJob checkedJob(std::int32_t wholeSize, std::int32_t loss, std::vector<Part> parts) {
    engine::Job job;
    job.wholeSize = wholeSize;
    job.lossPerCut = loss;
    for (std::size_t t = 0; t < parts.size(); ++t) {
        job.sizes[t + 1] = parts[t].size;
        job.counts[t + 1] = parts[t].count;
    }
    engine::CheckedJob checked{job, job};
    EXPECT_FALSE(engine::checkAndSortJob(checked.sorted).has_value())
        << "the checks refuse the job";
    return checked;
}

std::int64_t restOf(const engine::Job& job, const Pattern& whole) {
    std::int64_t rest = job.wholeSize;
    for (std::int32_t piece : whole) {
        rest -= piece;
    }
    return rest;
}

// Every rule of a reported minimum plan, checked against the job itself.
void expectSoundPlan(const engine::CheckedJob& checked, const MinimumPlan& minimum,
                     std::size_t windowWholes, const std::string& where) {
    const engine::Job& job = checked.typed;
    for (const engine::PlannedWhole& whole : minimum.plan.wholes) {
        for (const engine::PlannedPiece& piece : whole.pieces) {
            ASSERT_NE(piece.field, engine::kNoField) << where;
            EXPECT_EQ(job.sizes[piece.field], piece.size) << where;
        }
        EXPECT_EQ(whole.rest, job.wholeSize - whole.sizes()) << where;
    }
    const std::vector<Pattern> wholes = engine::pieceSizesOf(minimum.plan);
    std::map<std::int32_t, int> placed;
    for (const Pattern& whole : wholes) {
        ASSERT_GE(whole.size(), 1u) << where;
        ASSERT_LE(whole.size(), 29u) << where;
        EXPECT_TRUE(std::is_sorted(whole.begin(), whole.end(), std::greater<>())) << where;
        std::int64_t length = 0;
        for (std::int32_t piece : whole) {
            ++placed[piece];
            length += piece;
        }
        // One loss between two pieces, none after the last.
        const auto cuts = static_cast<std::int64_t>(whole.size()) - 1;
        EXPECT_LE(length + cuts * job.lossPerCut, job.wholeSize) << where;
    }
    std::map<std::int32_t, int> wanted;
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        if (job.counts[t] > 0) {
            wanted[job.sizes[t]] = job.counts[t];
        }
    }
    EXPECT_EQ(placed, wanted) << where;
    EXPECT_LE(wholes.size(), windowWholes) << where;
    EXPECT_LE(minimum.lowerBound, static_cast<int>(wholes.size())) << where;
    EXPECT_EQ(minimum.proven, minimum.lowerBound == static_cast<int>(wholes.size())) << where;

    // Identical wholes together, larger patterns first, the largest rest in the last whole.
    ASSERT_FALSE(wholes.empty()) << where;
    std::int64_t largestRest = restOf(job, wholes.front());
    for (const Pattern& whole : wholes) {
        largestRest = std::max(largestRest, restOf(job, whole));
    }
    EXPECT_EQ(restOf(job, wholes.back()), largestRest) << where;
    std::size_t lastGroup = wholes.size() - 1;
    while (lastGroup > 0 && wholes[lastGroup - 1] == wholes.back()) {
        --lastGroup;
    }
    for (std::size_t w = 1; w < lastGroup; ++w) {
        EXPECT_GE(wholes[w - 1], wholes[w]) << where << ", whole " << w;
    }
    for (std::size_t w = 0; w < lastGroup; ++w) {
        EXPECT_NE(wholes[w], wholes.back()) << where << ", whole " << w;
    }
}

struct KnownCase {
    std::string name;
    engine::CheckedJob job;
    int windowWholes;
    int fewestWholes;
    int lowerBound;
};

// Each minimum checked by hand: the parts' lengths fill the wholes exactly, or a piece count
// or pair rule forces one more.
TEST(MinimumPlanTest, FindsTheFewestWholesOfJobsCheckedByHand) {
    const KnownCase cases[] = {
        // 300+300+300+100 and 300+300+200+200 ... 3000 in wholes of 1000: the window finds it.
        {"window already minimal", checkedJob(1000, 0, {{300, 5}, {200, 5}, {100, 5}}), 3, 3, 3},
        // 6+5+5, 6+5+5, 4+4+4+4 fill three wholes of 16 exactly; the window takes four.
        {"window one whole more", checkedJob(16, 0, {{6, 2}, {5, 4}, {4, 4}}), 4, 3, 3},
        // 45+10+45 = 100 fits: the loss counts between pieces only.
        {"loss between pieces only", checkedJob(100, 10, {{45, 2}}), 1, 1, 1},
        // 50+5+50 = 105 does not.
        {"loss makes two wholes", checkedJob(100, 5, {{50, 2}}), 2, 2, 2},
        // 266 of length in wholes of 39 would fit seven, but a 22 goes only with 13 (rest 4) or
        // 8+8 (rest 1), with five 8s for three 22s, and the five 19s leave a 19 beside at most
        // one 8 or a 13: more than the seven rest units seven wholes allow. The relaxation's
        // bound is 7; branch and price proves 8.
        {"bound not tight", checkedJob(39, 0, {{22, 3}, {19, 5}, {13, 5}, {8, 5}}), 8, 8, 8},
        // Pieces of no length with the loss of -1: only the 29-piece limit splits them.
        {"29 pieces a whole", checkedJob(29, -1, {{1, 58}}), 2, 2, 2},
        // 9-5+8-5+1 = 8 fits a whole of 10 with the loss of -5; the window cuts 9 and 1 first,
        // after which 8 no longer follows 9.
        {"negative loss", checkedJob(10, -5, {{9, 1}, {8, 1}, {1, 1}}), 2, 1, 1},
    };
    for (const KnownCase& c : cases) {
        const engine::Plan window = windowPlanOf(c.job);
        EXPECT_EQ(static_cast<int>(window.wholes.size()), c.windowWholes) << c.name;
        const MinimumPlan plan = findMinimumPlan(c.job, window);
        expectSoundPlan(c.job, plan, window.wholes.size(), c.name);
        EXPECT_EQ(static_cast<int>(plan.plan.wholes.size()), c.fewestWholes) << c.name;
        EXPECT_EQ(plan.lowerBound, c.lowerBound) << c.name;
    }
}

TEST(MinimumPlanTest, ListsThePatternsLargestFirstAndTheLargestRestLast) {
    // Five wholes of 10+10, one of 10+5: the rest of 5 goes last.
    const engine::CheckedJob job = checkedJob(20, 0, {{10, 11}, {5, 1}});
    const MinimumPlan plan = findMinimumPlan(job, windowPlanOf(job));
    const std::vector<Pattern> expected = {{10, 10}, {10, 10}, {10, 10},
                                           {10, 10}, {10, 10}, {10, 5}};
    EXPECT_EQ(engine::pieceSizesOf(plan.plan), expected);
    EXPECT_TRUE(plan.proven);
}

TEST(MinimumPlanTest, GivesTheSamePlanOnEveryRun) {
    Random random(31);
    for (int round = 0; round < 20; ++round) {
        const engine::CheckedJob job = spaltwerk::testing::realisticJob(random);
        const engine::Plan window = windowPlanOf(job);
        const MinimumPlan first = findMinimumPlan(job, window);
        const MinimumPlan again = findMinimumPlan(job, window);
        EXPECT_EQ(first.plan, again.plan) << "round " << round;
        EXPECT_EQ(first.lowerBound, again.lowerBound) << "round " << round;
        EXPECT_EQ(findLowerBound(job.sorted), first.lowerBound) << "round " << round;
    }
}

TEST(MinimumPlanTest, EveryPlanOfRandomJobsKeepsTheRules) {
    Random random(1217);
    for (int round = 0; round < 400; ++round) {
        const engine::CheckedJob job = round % 2 == 0 ? spaltwerk::testing::anyAcceptedJob(random)
                                                      : spaltwerk::testing::realisticJob(random);
        const engine::Plan window = windowPlanOf(job);
        const MinimumPlan plan = findMinimumPlan(job, window);
        expectSoundPlan(job, plan, window.wholes.size(), "round " + std::to_string(round));
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // The page writes the window's bound from the minimum's search instead of findLowerBound.
        EXPECT_EQ(plan.relaxationBound, findLowerBound(job.sorted)) << "round " << round;
        EXPECT_LE(plan.relaxationBound, plan.lowerBound) << "round " << round;
    }
}

TEST(MinimumPlanTest, MatchesTryingEveryPlanOnSmallJobs) {
    Random random(2024);
    for (int round = 0; round < 1500; ++round) {
        const engine::CheckedJob job = spaltwerk::testing::tinyJob(random);
        const int fewest = testing::fewestWholesByEnumeration(job.sorted);
        const engine::Plan window = windowPlanOf(job);
        const MinimumPlan plan = findMinimumPlan(job, window);
        const std::string where = "round " + std::to_string(round);
        expectSoundPlan(job, plan, window.wholes.size(), where);
        EXPECT_LE(plan.lowerBound, fewest) << where;
        EXPECT_EQ(static_cast<int>(plan.plan.wholes.size()), fewest) << where;
    }
}

engine::CheckedJob benchJob(const std::string& name) {
    std::ifstream file(std::filesystem::path(SPALTWERK_BENCH_JOBS) / name, std::ios::binary);
    const engine::Job typed = engine::readJob(formats::readJobFile(file));
    engine::CheckedJob job{typed, typed};
    EXPECT_FALSE(engine::checkAndSortJob(job.sorted).has_value()) << name;
    return job;
}

// Stopped by its limits, the search still reports a sound plan no worse than the fallback, and
// the bound it proved so far, marked as not proven when the two differ.
TEST(MinimumPlanTest, StoppedByItsLimitsReportsTheBestPlanAndTheBound) {
    const engine::CheckedJob job = benchJob("heavy_10_types.job");  // 45 wholes at the least
    const engine::Plan window = windowPlanOf(job);
    ASSERT_EQ(window.wholes.size(), 46u);
    WorkLimits limits;
    limits.columns = 1;
    limits.pricingNodes = 1;
    limits.integerNodes = 0;
    const MinimumPlan stopped = findMinimumPlan(job, window, limits);
    expectSoundPlan(job, stopped, window.wholes.size(), "stopped");
    // With one pricing node no pattern is generated: the window's plan stays, beside the bound
    // proved so far.
    EXPECT_EQ(stopped.plan.wholes.size(), 46u);
    EXPECT_EQ(stopped.lowerBound, 45);
    EXPECT_FALSE(stopped.proven);

    const MinimumPlan full = findMinimumPlan(job, window);
    expectSoundPlan(job, full, window.wholes.size(), "full");
    EXPECT_EQ(full.plan.wholes.size(), 45u);
    EXPECT_TRUE(full.proven);

    // A fallback that is no plan of the job is passed over.
    const MinimumPlan withoutFallback =
        findMinimumPlan(job, engine::makePlan(job.typed, {{1, 2, 3}}));
    expectSoundPlan(job, withoutFallback, window.wholes.size(), "no fallback");
}

}  // namespace
}  // namespace spaltwerk::minimum
