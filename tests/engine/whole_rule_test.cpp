// The rule of one whole: at most 29 pieces, one loss between two pieces and none after the
// last, sums in 64 bits, negative losses included.

#include <gtest/gtest.h>

#include <vector>

#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::engine {
namespace {

TEST(WholeRuleTest, PiecesFitWithOneLossBetweenTwoOfThem) {
    struct Case {
        std::vector<std::int32_t> pieces;
        std::int32_t wholeSize;
        std::int32_t loss;
        bool fits;
    };
    const std::vector<Case> cases = {
        {{45, 45}, 100, 10, true},
        {{50, 50}, 100, 5, false},
        {{600, 400}, 1000, 0, true},
        {{999}, 1000, 2000, true},  // one piece: no cut
        {{9, 8, 1}, 10, -5, true},
        {std::vector<std::int32_t>(29, 1), 29, 0, true},
        {std::vector<std::int32_t>(30, 1), 100, 0, false},
        {{}, 10, 0, false},
        {{2147483646, 2147483646}, 2147483647, 2147483647, false},
    };
    for (const Case& c : cases) {
        const WholeRule rule{c.wholeSize, c.loss};
        EXPECT_EQ(rule.fitsPieces(c.pieces), c.fits)
            << c.pieces.size() << " pieces in " << c.wholeSize << " with loss " << c.loss;
    }
}

TEST(WholeRuleTest, RestIsTheWholeLessThePiecesLossesIncluded) {
    EXPECT_EQ((WholeRule{1000, 25}.restOf(std::vector<std::int32_t>{300, 300, 200})), 200);
    EXPECT_EQ((WholeRule{10, -5}.restOf(std::vector<std::int32_t>{9, 8})), -7);
    EXPECT_EQ((WholeRule{2147483647, 0}.restOf(std::vector<std::int32_t>{2147483647, 2147483647})),
              -2147483647);
}

}  // namespace
}  // namespace spaltwerk::engine
