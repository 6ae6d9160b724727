// The minimum plan: hand-checked jobs, the rules on every plan of seeded random jobs, and the
// fewest wholes of small jobs compared with trying every plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/minimum/minimum_plan.h>
#include <spaltwerk/tools/job_file.h>
#include "exhaustive_plan.h"
#include "random_jobs.h"

namespace spaltwerk::minimum {
namespace {

using testing::windowPlanOf;

struct Part {
    std::int32_t size;
    std::int32_t count;
};

engine::Job sortedJob(std::int32_t wholeSize, std::int32_t loss, std::vector<Part> parts) {
    engine::Job job;
    job.wholeSize = wholeSize;
    job.lossPerCut = loss;
    for (std::size_t t = 0; t < parts.size(); ++t) {
        job.sizes[t + 1] = parts[t].size;
        job.counts[t + 1] = parts[t].count;
    }
    EXPECT_FALSE(engine::checkAndSortJob(job).has_value()) << "the checks refuse the job";
    return job;
}

std::int64_t restOf(const engine::Job& job, const Pattern& whole) {
    std::int64_t rest = job.wholeSize;
    for (std::int32_t piece : whole) {
        rest -= piece;
    }
    return rest;
}

// Every rule of a reported minimum plan, checked against the job itself.
void expectSoundPlan(const engine::Job& job, const MinimumPlan& plan, std::size_t windowWholes,
                     const std::string& where) {
    std::map<std::int32_t, int> placed;
    for (const Pattern& whole : plan.wholes) {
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
    EXPECT_LE(plan.wholes.size(), windowWholes) << where;
    EXPECT_LE(plan.lowerBound, static_cast<int>(plan.wholes.size())) << where;
    EXPECT_EQ(plan.proven, plan.lowerBound == static_cast<int>(plan.wholes.size())) << where;

    // Identical wholes together, larger patterns first, the largest rest in the last whole.
    ASSERT_FALSE(plan.wholes.empty()) << where;
    std::int64_t largestRest = restOf(job, plan.wholes.front());
    for (const Pattern& whole : plan.wholes) {
        largestRest = std::max(largestRest, restOf(job, whole));
    }
    EXPECT_EQ(restOf(job, plan.wholes.back()), largestRest) << where;
    std::size_t lastGroup = plan.wholes.size() - 1;
    while (lastGroup > 0 && plan.wholes[lastGroup - 1] == plan.wholes.back()) {
        --lastGroup;
    }
    for (std::size_t w = 1; w < lastGroup; ++w) {
        EXPECT_GE(plan.wholes[w - 1], plan.wholes[w]) << where << ", whole " << w;
    }
    for (std::size_t w = 0; w < lastGroup; ++w) {
        EXPECT_NE(plan.wholes[w], plan.wholes.back()) << where << ", whole " << w;
    }
}

struct KnownCase {
    std::string name;
    engine::Job job;
    int windowWholes;
    int fewestWholes;
    int lowerBound;
};

// Each minimum checked by hand: the parts' lengths fill the wholes exactly, or a piece count
// or pair rule forces one more.
TEST(MinimumPlanTest, FindsTheFewestWholesOfJobsCheckedByHand) {
    const KnownCase cases[] = {
        // 300+300+300+100 and 300+300+200+200 ... 3000 in wholes of 1000: the window finds it.
        {"window already minimal", sortedJob(1000, 0, {{300, 5}, {200, 5}, {100, 5}}), 3, 3, 3},
        // 6+5+5, 6+5+5, 4+4+4+4 fill three wholes of 16 exactly; the window takes four.
        {"window one whole more", sortedJob(16, 0, {{6, 2}, {5, 4}, {4, 4}}), 4, 3, 3},
        // 45+10+45 = 100 fits: the loss counts between pieces only.
        {"loss between pieces only", sortedJob(100, 10, {{45, 2}}), 1, 1, 1},
        // 50+5+50 = 105 does not.
        {"loss makes two wholes", sortedJob(100, 5, {{50, 2}}), 2, 2, 2},
        // 266 of length in wholes of 39 would fit seven, but a 22 goes only with 13 (rest 4) or
        // 8+8 (rest 1), with five 8s for three 22s, and the five 19s leave a 19 beside at most
        // one 8 or a 13: more than the seven rest units seven wholes allow.
        {"bound not tight", sortedJob(39, 0, {{22, 3}, {19, 5}, {13, 5}, {8, 5}}), 8, 8, 7},
        // Pieces of no length with the loss of -1: only the 29-piece limit splits them.
        {"29 pieces a whole", sortedJob(29, -1, {{1, 58}}), 2, 2, 2},
        // 9-5+8-5+1 = 8 fits a whole of 10 with the loss of -5; the window cuts 9 and 1 first,
        // after which 8 no longer follows 9.
        {"negative loss", sortedJob(10, -5, {{9, 1}, {8, 1}, {1, 1}}), 2, 1, 1},
    };
    for (const KnownCase& c : cases) {
        const std::vector<Pattern> window = windowPlanOf(c.job);
        EXPECT_EQ(static_cast<int>(window.size()), c.windowWholes) << c.name;
        const MinimumPlan plan = findMinimumPlan(c.job, window);
        expectSoundPlan(c.job, plan, window.size(), c.name);
        EXPECT_EQ(static_cast<int>(plan.wholes.size()), c.fewestWholes) << c.name;
        EXPECT_EQ(plan.lowerBound, c.lowerBound) << c.name;
    }
}

TEST(MinimumPlanTest, ListsThePatternsLargestFirstAndTheLargestRestLast) {
    // Five wholes of 10+10, one of 10+5: the rest of 5 goes last.
    const engine::Job job = sortedJob(20, 0, {{10, 11}, {5, 1}});
    const MinimumPlan plan = findMinimumPlan(job, windowPlanOf(job));
    const std::vector<Pattern> expected = {{10, 10}, {10, 10}, {10, 10},
                                           {10, 10}, {10, 10}, {10, 5}};
    EXPECT_EQ(plan.wholes, expected);
    EXPECT_TRUE(plan.proven);
}

TEST(MinimumPlanTest, GivesTheSamePlanOnEveryRun) {
    std::mt19937 random(31);
    for (int round = 0; round < 20; ++round) {
        const engine::Job job = testing::realisticJob(random);
        const std::vector<Pattern> window = windowPlanOf(job);
        const MinimumPlan first = findMinimumPlan(job, window);
        const MinimumPlan again = findMinimumPlan(job, window);
        EXPECT_EQ(first.wholes, again.wholes) << "round " << round;
        EXPECT_EQ(first.lowerBound, again.lowerBound) << "round " << round;
        EXPECT_EQ(findLowerBound(job), first.lowerBound) << "round " << round;
    }
}

TEST(MinimumPlanTest, EveryPlanOfRandomJobsKeepsTheRules) {
    std::mt19937 random(1217);
    for (int round = 0; round < 400; ++round) {
        const engine::Job job =
            round % 2 == 0 ? testing::anyAcceptedJob(random) : testing::realisticJob(random);
        const std::vector<Pattern> window = windowPlanOf(job);
        const MinimumPlan plan = findMinimumPlan(job, window);
        expectSoundPlan(job, plan, window.size(), "round " + std::to_string(round));
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(MinimumPlanTest, MatchesTryingEveryPlanOnSmallJobs) {
    std::mt19937 random(2024);
    for (int round = 0; round < 1500; ++round) {
        const engine::Job job = testing::tinyJob(random);
        const int fewest = testing::fewestWholesByEnumeration(job);
        const std::vector<Pattern> window = windowPlanOf(job);
        const MinimumPlan plan = findMinimumPlan(job, window);
        const std::string where = "round " + std::to_string(round);
        expectSoundPlan(job, plan, window.size(), where);
        EXPECT_LE(plan.lowerBound, fewest) << where;
        EXPECT_EQ(static_cast<int>(plan.wholes.size()), fewest) << where;
    }
}

engine::Job benchJob(const std::string& name) {
    std::ifstream file(std::filesystem::path(SPALTWERK_BENCH_JOBS) / name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    engine::Job job = engine::readJob(tools::parseJobFile(content.str()));
    EXPECT_FALSE(engine::checkAndSortJob(job).has_value()) << name;
    return job;
}

// Stopped by its limits, the search still reports a sound plan no worse than the fallback, and
// the bound it proved so far, marked as not proven when the two differ.
TEST(MinimumPlanTest, StoppedByItsLimitsReportsTheBestPlanAndTheBound) {
    const engine::Job job = benchJob("heavy_10_types.job");  // 45 wholes at the least
    const std::vector<Pattern> window = windowPlanOf(job);
    ASSERT_EQ(window.size(), 46u);
    WorkLimits limits;
    limits.columns = 1;
    limits.pricingNodes = 1;
    limits.integerNodes = 0;
    const MinimumPlan stopped = findMinimumPlan(job, window, limits);
    expectSoundPlan(job, stopped, window.size(), "stopped");
    // With one pricing node no pattern is generated: the window's plan stays, beside the bound
    // proved so far.
    EXPECT_EQ(stopped.wholes.size(), 46u);
    EXPECT_EQ(stopped.lowerBound, 45);
    EXPECT_FALSE(stopped.proven);

    const MinimumPlan full = findMinimumPlan(job, window);
    expectSoundPlan(job, full, window.size(), "full");
    EXPECT_EQ(full.wholes.size(), 45u);
    EXPECT_TRUE(full.proven);

    // A fallback that is no plan of the job is passed over.
    const MinimumPlan withoutFallback = findMinimumPlan(job, {{1, 2, 3}});
    expectSoundPlan(job, withoutFallback, window.size(), "no fallback");
}

TEST(MinimumPlanTest, FitsInWholeCountsOneLossBetweenTwoPieces) {
    struct Case {
        Pattern pieces;
        std::int32_t wholeSize;
        std::int32_t loss;
        bool fits;
    };
    const Case cases[] = {
        {{45, 45}, 100, 10, true},
        {{50, 50}, 100, 5, false},
        {{600, 400}, 1000, 0, true},
        {{999}, 1000, 2000, true},  // one piece: no cut
        {{9, 8, 1}, 10, -5, true},
        {Pattern(29, 1), 29, 0, true},
        {Pattern(30, 1), 100, 0, false},
        {{}, 10, 0, false},
        {{2147483646, 2147483646}, 2147483647, 2147483647, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitsInWhole(c.pieces, c.wholeSize, c.loss), c.fits)
            << c.pieces.size() << " pieces in " << c.wholeSize << " with loss " << c.loss;
    }
}

}  // namespace
}  // namespace spaltwerk::minimum
