// The pricing step against trying every pattern: its best value must be exact, or the bound
// built on it would be no proof.

#include <gtest/gtest.h>

#include <random>

#include "cutting_instance.h"
#include "pattern_pricing.h"

namespace spaltwerk::minimum {
namespace {

struct Best {
    double value = -1e300;
    bool any = false;
};

// Every count vector up to the demand, one type after another.
void tryEvery(const CuttingInstance& instance, const std::vector<int>& demand,
              const std::vector<double>& values, TypeCounts& counts, std::size_t t, Best& best) {
    if (t == counts.size()) {
        if (fits(instance, counts)) {
            double value = 0.0;
            for (std::size_t u = 0; u < counts.size(); ++u) {
                value += counts[u] * values[u];
            }
            if (!best.any || value > best.value) {
                best = {value, true};
            }
        }
        return;
    }
    for (int n = 0; n <= demand[t]; ++n) {
        counts[t] = n;
        tryEvery(instance, demand, values, counts, t + 1, best);
    }
    counts[t] = 0;
}

// Up to five types with lengths around a whole's fifth, some of no length or less, values of
// either sign; demands up to 31, so that the 29-piece limit binds too.
CuttingInstance randomInstance(std::mt19937& random, std::vector<int>& demand,
                               std::vector<double>& values) {
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    CuttingInstance instance;
    instance.wholeSize = between(20, 400);
    const int loss = between(-8, 6);
    instance.capacity = instance.wholeSize + loss;
    const int types = between(1, 5);
    demand.clear();
    values.clear();
    for (int t = 0; t < types; ++t) {
        const int size = between(1, static_cast<int>(instance.wholeSize) - 1);
        const int count = between(0, 9) == 0 ? between(29, 31) : between(1, 6);
        instance.types.push_back({size, size + loss, count});
        demand.push_back(between(0, count));
        values.push_back(between(-2, 10) / 7.0);
    }
    return instance;
}

TEST(PatternPricingTest, FindsTheMostValuablePatternThatFits) {
    std::mt19937 random(4711);
    std::vector<int> demand;
    std::vector<double> values;
    for (int round = 0; round < 3000; ++round) {
        const CuttingInstance instance = randomInstance(random, demand, values);
        TypeCounts counts(instance.types.size(), 0);
        Best best;
        tryEvery(instance, demand, values, counts, 0, best);
        const PricedPattern priced = priceBestPattern(instance, demand, values, 1'000'000);
        const std::string where = "round " + std::to_string(round);
        if (best.any && best.value > 0.0) {
            ASSERT_FALSE(priced.pattern.empty()) << where;
            EXPECT_TRUE(fits(instance, priced.pattern)) << where;
            for (std::size_t t = 0; t < demand.size(); ++t) {
                EXPECT_LE(priced.pattern[t], demand[t]) << where;
            }
            EXPECT_NEAR(priced.value, best.value, 1e-9) << where;
        }
        EXPECT_GE(priced.upperBound, best.value - 1e-9) << where;

        // Stopped after a few nodes, the pricing still bounds every pattern from above.
        const PricedPattern stopped = priceBestPattern(instance, demand, values, 3);
        EXPECT_GE(stopped.upperBound, best.value - 1e-9) << where;
    }
}

}  // namespace
}  // namespace spaltwerk::minimum
