#include "page_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace spaltwerk::print {
namespace {

// The printable area of an A4 page as Qt reports it for a CUPS queue at 1200 dpi
// (9583 x 13699 dots), and at 600 and 300 dpi.
struct ScaleCase {
    const char* name;
    int widthDots;
    int heightDots;
    int headerRowDots;    // row 50
    int leftColumnDots;   // column 200
    int rightColumnDots;  // column 800
    int breakRowDots;     // row 3800
    int pageWidthRows;
};

class PageScaleAtResolution : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(PageScaleAtResolution, MapsRowsAndColumnsWithOneFactor) {
    const ScaleCase& c = GetParam();
    const PageScale scale(c.heightDots);

    EXPECT_EQ(scale.toDots(50), c.headerRowDots);
    EXPECT_EQ(scale.toDots(200), c.leftColumnDots);
    EXPECT_EQ(scale.toDots(800), c.rightColumnDots);
    EXPECT_EQ(scale.toDots(3800), c.breakRowDots);
    EXPECT_EQ(scale.toDots(3990), c.heightDots);
    EXPECT_EQ(scale.rowsWithin(c.widthDots), c.pageWidthRows);
}

INSTANTIATE_TEST_SUITE_P(
    A4, PageScaleAtResolution,
    ::testing::Values(ScaleCase{"Dpi300", 2395, 3424, 42, 171, 686, 3260, 2790},
                      ScaleCase{"Dpi600", 4792, 6851, 85, 343, 1373, 6524, 2790},
                      ScaleCase{"Dpi1200", 9583, 13699, 171, 686, 2746, 13046, 2791}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageScale, RoundsTextsUpAndRoomDown) {
    const PageScale scale(13699);
    // 194.4 dots, a 10-point line at 1200 dpi, are 56.6 rows.
    EXPECT_EQ(scale.rowsCovering(194.4), 57);
    EXPECT_EQ(scale.rowsWithin(194.4), 56);
    EXPECT_EQ(scale.rowsCovering(13699), 3990);
}

TEST(PageScale, DoesNotOverflowOnTallPages) {
    const PageScale scale(1'000'000);
    EXPECT_EQ(scale.toDots(3990), 1'000'000);
    EXPECT_EQ(scale.toDots(3800), 952'380);
}

}  // namespace
}  // namespace spaltwerk::print
