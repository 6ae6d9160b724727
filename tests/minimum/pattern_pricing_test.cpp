// The pricing step against trying every pattern: its best value must be exact, or the bound
// built on it would be no proof.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "cutting_instance.h"
#include "dual_bound.h"
#include "pattern_pricing.h"
#include "seeded_random.h"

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
        if (fits(instance, {0, counts})) {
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
CuttingInstance randomInstance(spaltwerk::testing::Random& random, std::vector<int>& demand,
                               std::vector<double>& values) {
    auto between = [&random](int low, int high) { return random.between(low, high); };
    CuttingInstance instance;
    const int wholeSize = between(20, 400);
    const int loss = between(-8, 6);
    instance.stocks.push_back({{wholeSize, loss}, std::nullopt, 1});
    const int types = between(1, 5);
    demand.clear();
    values.clear();
    for (int t = 0; t < types; ++t) {
        const int size = between(1, wholeSize - 1);
        const int count = between(0, 9) == 0 ? between(29, 31) : between(1, 6);
        instance.types.push_back({size, size + loss, count});
        demand.push_back(between(0, count));
        values.push_back(between(-2, 10) / 7.0);
    }
    return instance;
}

TEST(PatternPricingTest, FindsTheMostValuablePatternThatFits) {
    spaltwerk::testing::Random random(4711);
    std::vector<int> demand;
    std::vector<double> values;
    for (int round = 0; round < 3000; ++round) {
        const CuttingInstance instance = randomInstance(random, demand, values);
        TypeCounts counts(instance.types.size(), 0);
        Best best;
        tryEvery(instance, demand, values, counts, 0, best);
        const PricedPattern priced = priceBestPattern(instance, 0, demand, values, 1'000'000);
        const std::string where = "round " + std::to_string(round);
        if (best.any && best.value > 0.0) {
            ASSERT_FALSE(priced.pattern.empty()) << where;
            EXPECT_TRUE(fits(instance, {0, priced.pattern})) << where;
            for (std::size_t t = 0; t < demand.size(); ++t) {
                EXPECT_LE(priced.pattern[t], demand[t]) << where;
            }
            EXPECT_NEAR(priced.value, best.value, 1e-9) << where;
        }
        EXPECT_GE(priced.upperBound, best.value - 1e-9) << where;

        // Stopped after a few nodes, the pricing still bounds every pattern from above.
        const PricedPattern stopped = priceBestPattern(instance, 0, demand, values, 3);
        EXPECT_GE(stopped.upperBound, best.value - 1e-9) << where;
    }
}

// The bound without a linear program: the larger of the parts over the most pieces a whole can
// hold and the parts' lengths over the room of a whole.
TEST(ElementaryBoundTest, IsTheLargerOfMaterialAndPiecesPerWhole) {
    struct Case {
        std::int32_t wholeSize;
        std::int32_t loss;
        std::vector<PartType> types;
        int bound;
    };
    auto type = [](std::int64_t size, std::int64_t loss, int count) {
        return PartType{size, size + loss, count};
    };
    const std::vector<Case> cases = {
        {1000, 0, {type(300, 0, 5)}, 2},                     // 1500 of material
        {1000, 100, {type(300, 100, 6)}, 3},                 // 2400 with losses, 1100 a whole
        {1000, 0, {type(10, 0, 60)}, 3},                     // 29 pieces a whole at most
        {1000, 0, {type(990, 0, 1), type(10, 0, 29)}, 2},    // 30 pieces, 1280 of material
        {1000, 0, {type(600, 0, 3)}, 3},                     // one 600 a whole
        {100, -50, {type(60, -50, 4)}, 1},                   // 40 with the negative loss
        {100, -200, {type(60, -200, 30)}, 2},                // no room by material
        {2000000000, 0, {type(1999999999, 0, 1024)}, 1024},  // sums beyond 32 bits
        {2147483647, 2147483647, {type(2147483646, 2147483647, 1)}, 1},
    };
    for (const Case& c : cases) {
        CuttingInstance instance;
        instance.stocks.push_back({{c.wholeSize, c.loss}, std::nullopt, 1});
        instance.types = c.types;
        std::vector<int> demand;
        for (const PartType& t : c.types) {
            instance.parts += t.count;
            demand.push_back(t.count);
        }
        EXPECT_EQ(elementaryBound(instance, demand), c.bound)
            << c.wholeSize << " " << c.loss << " " << c.types[0].size;
    }
}

TEST(MaterialBoundTest, PricesThePartsLengthAtTheCheapestRoomLeft) {
    struct Stock {
        std::int32_t size;
        std::optional<int> count;
        std::int64_t cost;
    };
    struct Case {
        const char* what;
        std::vector<Stock> stocks;
        std::int64_t bound;
    };
    // Ten parts of 300, no loss: 3000 of material.
    const std::vector<Case> cases = {
        {"the cheaper room of two lengths", {{1000, {}, 1000}, {600, {}, 500}}, 2500},
        {"a free offcut first", {{1000, {}, 1000}, {1000, 1, 0}}, 2000},
        {"a cheap length runs out", {{1000, {}, 1000}, {600, 2, 300}}, 600 + 1800},
        {"one unlimited length: elementaryBound's", {{1000, {}, 1000}}, 0},
        {"stock that cannot hold the parts: the relaxation's to say", {{1000, 2, 1000}}, 0},
    };
    for (const Case& c : cases) {
        CuttingInstance instance;
        for (const Stock& stock : c.stocks) {
            instance.stocks.push_back({{stock.size, 0}, stock.count, stock.cost, stock.cost});
        }
        instance.types = {{300, 300, 10}};
        instance.parts = 10;
        EXPECT_EQ(materialBound(instance, wholeProblem(instance)), c.bound) << c.what;
    }
}

}  // namespace
}  // namespace spaltwerk::minimum
