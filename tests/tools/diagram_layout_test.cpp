// The diagram's layout: every bar to one scale within its column, bars one below the other
// whatever the number of wholes, and one legend entry per part field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram_layout.h"

namespace spaltwerk::tools {
namespace {

// Feeds fixed jobs and hand-made plans through attributeWholes and layoutDiagram and checks the
// geometry that comes back. Each case pairs a job with its wholes, and one loop applies the same
// checks to every case, with its name in each message.
struct Case {
    std::string name;
    JobOutput job;
    std::vector<Pieces> wholes;
};

// 1024 wholes, no two neighbours alike, of up to 29 pieces each.
std::vector<Pieces> manyDifferentWholes() {
    std::vector<Pieces> wholes;
    for (int w = 0; w < 1024; ++w) {
        Pieces pieces;
        // The piece count is w % 29 + 1, so it changes from each whole to the next: whole 28 has
        // 29 pieces, whole 29 has one again.
        for (int p = 0; p <= w % 29; ++p) {
            pieces.push_back(p % 2 == 0 ? 30 : 31);
        }
        wholes.push_back(pieces);
    }
    return wholes;
}

TEST(DiagramLayoutTest, BarsStayInTheirColumnAndFollowOneAnother) {
    const std::vector<Case> cases = {
        {"one whole", {1000, 3, "", {{"TM1", 300, 2}, {"TM2", 200, 1}}}, {{300, 300, 200}}},
        {"many wholes",
         {1000, 0, "", {{"TM1", 31, 7424}, {"TM2", 30, 7424}}},
         manyDifferentWholes()},
        {"negative loss", {100, -40, "", {{"TM1", 60, 2}}}, {{60, 60}}},
        {"large loss", {1000, 150, "", {{"TM1", 200, 3}}}, {{200, 200, 200}}},
        {"ten digits",
         {2000000000, 1000000, "", {{"TM1", 987654321, 2}, {"TM2", 123456789, 1}}},
         {{987654321, 987654321}, {123456789}}},
    };
    for (const Case& c : cases) {
        PlanOutput plan;
        plan.wholes = c.wholes;
        const std::vector<WholeOutput> wholes = attributeWholes(c.job, plan);
        const DiagramLayout layout = layoutDiagram(c.job, wholes, diagramTexts(false));

        // One entry comes on top of the fields, a second only with a positive loss: "one whole"
        // needs 2 + 2, "negative loss" 1 + 1.
        EXPECT_EQ(layout.legend.size(), c.job.parts.size() + (c.job.lossPerCut > 0 ? 2 : 1))
            << c.name;
        std::size_t wholesDrawn = 0;
        double bottom = 0;
        for (const DiagramRow& row : layout.rows) {
            EXPECT_GE(row.top, bottom) << c.name;
            bottom = row.top + row.height;
            wholesDrawn += row.run.count;
            for (const PieceBox& box : row.boxes) {
                EXPECT_GE(box.left, kBarLeft) << c.name;
                // With the negative loss, pieces of 120 lie in a whole of 100, and their boxes
                // must still end inside the bar.
                EXPECT_LE(box.right, kBarLeft + kBarWidth + 1e-6) << c.name;
            }
        }
        EXPECT_EQ(wholesDrawn, c.wholes.size()) << c.name;
        EXPECT_DOUBLE_EQ(layout.height, bottom + kMargin) << c.name;
    }
}

}  // namespace
}  // namespace spaltwerk::tools
