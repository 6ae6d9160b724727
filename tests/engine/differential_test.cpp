// The engine's search against the literal one, on seeded random demand rows and jobs.

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

#include <cstdint>
#include <random>
#include <set>
#include <sstream>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/search.h>
#include "engine_test_support.h"
#include "literal_enumeration.h"
#include "literal_run.h"

namespace spaltwerk::engine {
namespace {

using testing::Part;
using testing::Random;

struct RandomJob {
    Job job;
    // Written to a stream rather than joined with "whole " + std::to_string(...): GCC 12 at -O2
    // reports a false -Wrestrict on a literal joined to a string (GCC bug 105329).
    std::string describe() const {
        std::ostringstream text;
        text << "whole " << job.wholeSize << " loss " << job.lossPerCut << " parts";
        for (int t = 1; t <= kTypeSlots && job.sizes[t] > 0; ++t) {
            text << ' ' << job.sizes[t] << 'x' << job.counts[t];
        }
        return text.str();
    }
};

// Distinct sizes, largest first; the smallest at least wholeSize / maxPieces so that the
// number of patterns of a whole stays within reach of the literal enumeration.
RandomJob randomJob(Random& random, int maxTypes, int maxPieces, int maxCount) {
    RandomJob r;
    Job& job = r.job;
    job.wholeSize = random.between(10, 2000);
    job.lossPerCut = random.oneIn(6) ? random.between(-4, -1) : random.between(0, 12);
    const int types = random.between(1, maxTypes);
    const std::int32_t smallest = std::max(1, job.wholeSize / random.between(2, maxPieces));
    std::set<std::int32_t, std::greater<>> sizes;
    for (int i = 0; i < types && smallest < job.wholeSize; ++i) {
        sizes.insert(random.between(smallest, job.wholeSize - 1));
    }
    std::vector<Part> parts;
    for (std::int32_t size : sizes) {
        parts.push_back({size, random.between(1, maxCount)});
    }
    job = testing::jobOf(job.wholeSize, job.lossPerCut, parts);
    return r;
}

// The longest comparisons run in shards, every shard drawing the whole sequence of cases and
// comparing its share of them, so that a run on several cores compares them side by side: the
// same cases as one test, in a quarter of the time.
constexpr int kShards = 4;

class ShardedDifferentialTest : public ::testing::TestWithParam<int> {
  protected:
    bool mine(int caseNumber) const { return caseNumber % kShards == GetParam(); }
};

TEST_P(ShardedDifferentialTest, CandidateListsOfRandomDemandRowsMatchTheLiteralEnumeration) {
    Random random(20261217);
    for (int i = 0; i < 4000; ++i) {
        const RandomJob r = randomJob(random, 10, 14, 40);
        if (!mine(i)) {
            continue;
        }
        ASSERT_EQ(
            testing::candidatesOf(r.job.wholeSize, r.job.lossPerCut, r.job.sizes, r.job.counts),
            reference::candidateSizes(r.job.sizes, r.job.counts, r.job.wholeSize, r.job.lossPerCut))
            << "case " << i << ": " << r.describe();
    }
}

void expectSameSearch(const RandomJob& r, int caseNumber) {
    const SearchResult fast = searchBestPlan(r.job);
    const SearchResult literal = reference::searchBestPlan(r.job);
    const std::string where = "case " + std::to_string(caseNumber) + ": " + r.describe();
    ASSERT_EQ(fast.steps, literal.steps) << where;
    ASSERT_EQ(fast.stepLimitReached, literal.stepLimitReached) << where;
    ASSERT_EQ(fast.waste, literal.waste) << where;
    ASSERT_EQ(fast.wasteBeforeLast, literal.wasteBeforeLast) << where;
    ASSERT_TRUE(fast.wholes == literal.wholes) << where;
}

using MakeJob = RandomJob (*)(Random&);

// Compares the searches on `jobs` accepted random jobs (the search never sees a refused one)
// that `wanted` selects; of them only those that `mine` takes, where given.
void compareAcceptedJobs(std::uint32_t seed, int jobs, MakeJob make,
                         bool (*wanted)(const RandomJob&) = nullptr,
                         const std::function<bool(int)>& mine = {}) {
    Random random(seed);
    int accepted = 0;
    for (int attempt = 0; accepted < jobs; ++attempt) {
        RandomJob r = make(random);
        if (checkAndSortJob(r.job) || (wanted && !wanted(r))) {
            continue;
        }
        if (!mine || mine(accepted)) {
            expectSameSearch(r, attempt);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        ++accepted;
    }
}

RandomJob smallJob(Random& random) {
    return randomJob(random, 5, 8, 12);
}
RandomJob jobOfManyWholes(Random& random) {
    return randomJob(random, 4, 5, 120);
}
// Up to 18 types, as the window allows, with pieces large enough for the literal enumeration.
RandomJob jobOfManyTypes(Random& random) {
    return randomJob(random, 18, 6, 12);
}
// Counts above 255, which the search keeps in wider rows than smaller ones.
RandomJob jobOfLargeCounts(Random& random) {
    return randomJob(random, 5, 12, 600);
}
// Up to eight types and 29 pieces to a whole: search trees of thousands of steps, some far
// beyond the step limit.
RandomJob deepJob(Random& random) {
    return randomJob(random, 8, 29, 30);
}

bool stopsAtTheStepLimit(const RandomJob& r) {
    return searchBestPlan(r.job).stepLimitReached;
}

TEST_P(ShardedDifferentialTest, PlansOfRandomSmallJobsMatchTheLiteralSearch) {
    compareAcceptedJobs(7, 3000, smallJob, nullptr, [this](int job) { return mine(job); });
}

INSTANTIATE_TEST_SUITE_P(Shard, ShardedDifferentialTest, ::testing::Range(0, kShards));

TEST(DifferentialTest, PlansOfRandomJobsWithManyWholesMatchTheLiteralSearch) {
    compareAcceptedJobs(11, 300, jobOfManyWholes);
}

TEST(DifferentialTest, PlansOfRandomJobsWithLargeCountsMatchTheLiteralSearch) {
    compareAcceptedJobs(19, 100, jobOfLargeCounts, [](const RandomJob& r) {
        return std::any_of(r.job.counts.begin(), r.job.counts.end(),
                           [](std::int32_t count) { return count > 255; });
    });
}

TEST(DifferentialTest, PlansOfRandomJobsOfManyTypesMatchTheLiteralSearch) {
    compareAcceptedJobs(17, 1000, jobOfManyTypes);
}

TEST(DifferentialTest, PlansOfRandomDeepSearchesMatchTheLiteralSearch) {
    compareAcceptedJobs(13, 1000, deepJob);
}

// A subtree met again after a shorter way to the same demand, holding two completions exactly
// as good as each other: the plan found first in it must stay the one reported.
TEST(DifferentialTest, EqualCompletionsOfAReusedSubtreeKeepTheFirstFound) {
    const RandomJob r{testing::jobOf(
        1159, 8,
        {{956, 5}, {623, 6}, {606, 13}, {368, 6}, {353, 20}, {345, 10}, {342, 19}, {173, 26}})};
    expectSameSearch(r, 0);
}

TEST(DifferentialTest, PlansOfJobsStoppedByTheStepLimitMatchTheLiteralSearch) {
    compareAcceptedJobs(23, 6, deepJob, stopsAtTheStepLimit);
}

}  // namespace
}  // namespace spaltwerk::engine
