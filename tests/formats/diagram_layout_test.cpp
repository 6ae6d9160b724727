// The diagram's layout: every bar to one scale within its column, bars one below the other
// whatever the number of wholes, and one legend entry per part field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/diagram_layout.h"
#include "plan_fixture.h"
#include "diagram/window_diagram.h"

namespace spaltwerk::formats {
namespace {

struct Case {
    std::string name;
    PlanFixture fixture;
};

// 1024 wholes, no two neighbours alike, of up to 29 pieces each.
std::vector<engine::PieceSizes> manyDifferentWholes() {
    std::vector<engine::PieceSizes> wholes;
    for (int w = 0; w < 1024; ++w) {
        engine::PieceSizes pieces;
        for (int p = 0; p <= w % 29; ++p) {
            // Even places get 30 and odd ones 31, so the longest whole, 29 pieces, takes 15 x 30 +
            // 14 x 31 = 884 and stays within the stock of 1000.
            pieces.push_back(p % 2 == 0 ? 30 : 31);
        }
        wholes.push_back(pieces);
    }
    return wholes;
}

TEST(DiagramLayoutTest, BarsStayInTheirColumnAndFollowOneAnother) {
    // The losses are chosen at their extremes: two pieces of 60 exceed a stock of 100 and fit only
    // through the loss of -40, while a loss of 150 leaves wide gaps between pieces of 200.
    const std::vector<Case> cases = {
        {"one whole", planFixture(1000, 3, {{1, 300, 2}, {2, 200, 1}}, {{300, 300, 200}})},
        {"many wholes",
         planFixture(1000, 0, {{1, 31, 7424}, {2, 30, 7424}}, manyDifferentWholes())},
        {"negative loss", planFixture(100, -40, {{1, 60, 2}}, {{60, 60}})},
        {"large loss", planFixture(1000, 150, {{1, 200, 3}}, {{200, 200, 200}})},
        {"ten digits", planFixture(2000000000, 1000000, {{1, 987654321, 2}, {2, 123456789, 1}},
                                   {{987654321, 987654321}, {123456789}})},
    };
    for (const Case& c : cases) {
        const JobOutput& job = c.fixture.job;
        const DiagramLayout layout =
            layoutDiagram(windowDiagram(job, c.fixture.plan, diagramTexts(false)));

        // One entry for each part and one more, plus another only where cuts take material: two
        // parts at a loss of 3 give four entries, one part at a loss of -40 gives two.
        EXPECT_EQ(layout.legend.size(), job.parts.size() + (job.lossPerCut > 0 ? 2 : 1)) << c.name;
        std::size_t wholesDrawn = 0;
        double bottom = 0;
        for (const DiagramRow& row : layout.rows) {
            EXPECT_GE(row.top, bottom) << c.name;
            bottom = row.top + row.height;
            // A row stands for a run of wholes, so the counts, not the rows, must add up to the
            // plan's wholes.
            wholesDrawn += row.run.count;
            for (const PieceBox& box : row.boxes) {
                EXPECT_GE(box.left, kBarLeft) << c.name;
                // The small allowance takes up rounding in the scaled positions.
                EXPECT_LE(box.right, kBarLeft + kBarWidth + 1e-6) << c.name;
            }
        }
        EXPECT_EQ(wholesDrawn, c.fixture.plan.wholes.size()) << c.name;
        EXPECT_DOUBLE_EQ(layout.height, bottom + kMargin) << c.name;
    }
}

}  // namespace
}  // namespace spaltwerk::formats
