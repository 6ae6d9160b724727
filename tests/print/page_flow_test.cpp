/*
 * Checks the two page break decisions at the rows where their answer flips. Line n of a block lies
 * 80 * n below the given row, and its height must end by row 3990; wholeStartsNewPage() also
 * breaks past row 3800, while linesFitBelow() looks at the bottom alone.
 */
#include "page_flow.h"

#include <gtest/gtest.h>

#include <string>

namespace spaltwerk::print {
namespace {

struct FlowCase {
    const char* name;
    // The row the block is counted from, not its first line: from 3690, three lines lie at 3770,
    // 3850 and 3930, and with height 60 end exactly at 3990.
    int row;
    int lineCount;
    int lineHeight;
    bool newPage;
};

class WholeStartsNewPage : public ::testing::TestWithParam<FlowCase> {};

TEST_P(WholeStartsNewPage, BreaksPastRow3800OrWhenTheBlockWouldLeaveThePage) {
    const FlowCase& c = GetParam();
    EXPECT_EQ(wholeStartsNewPage(c.row, c.lineCount, c.lineHeight), c.newPage);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WholeStartsNewPage,
    ::testing::Values(FlowCase{"TopOfPage", 100, 3, 57, false},
                      FlowCase{"AtTheBreakRow", 3800, 1, 57, false},
                      FlowCase{"PastTheBreakRow", 3801, 1, 57, true},
                      FlowCase{"OneLineEndingAtTheBottom", 3800, 1, 110, false},
                      FlowCase{"OneLinePastTheBottom", 3800, 1, 111, true},
                      FlowCase{"TwoLinesEndingAtTheBottom", 3750, 2, 80, false},
                      FlowCase{"TwoLinesPastTheBottom", 3750, 2, 81, true},
                      FlowCase{"ThreeLinesEndingAtTheBottom", 3690, 3, 60, false},
                      FlowCase{"ThreeLinesPastTheBottom", 3691, 3, 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinesFitBelow, CountsTheLastLinesHeightUpToTheBottomRow) {
    // 3770 + 2 * 80 + 60 = 3990 just fits.
    EXPECT_TRUE(linesFitBelow(3770, 2, 60));
    EXPECT_FALSE(linesFitBelow(3771, 2, 60));
    // Nothing but the bottom counts: no threshold for the closing lines.
    EXPECT_TRUE(linesFitBelow(3900, 1, 10));
}

}  // namespace
}  // namespace spaltwerk::print
