// Labels of a bar's pieces: inside the box where they fit, else in lanes below; never one over
// another, never outside the picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/piece_labels.h"
#include "seeded_random.h"
#include "diagram/text_measure.h"

namespace spaltwerk::formats {
namespace {

// Lays the pieces edge to edge from x = 100, without gaps for cuts, so that expected positions
// follow from the widths alone.
std::vector<PieceBox> boxesOfWidths(const std::vector<std::pair<double, std::string>>& pieces) {
    std::vector<PieceBox> boxes;
    double x = 100;
    for (const auto& [width, label] : pieces) {
        boxes.push_back({x, x + width, label});
        x += width;
    }
    return boxes;
}

TEST(PieceLabelsTest, LabelShrinksThenMovesBelow) {
    struct Case {
        double width;
        std::string label;
        double insideSize;  // 0: in a lane
    };
    // Four digits take at most 2.6 ems, with 2 pixels to either side.
    const std::vector<Case> cases = {
        {200, "1234", 12}, {36, "1234", 12}, {35, "1234", 10}, {31, "1234", 10}, {29, "1234", 8},
        {25, "1234", 8},   {24, "1234", 0},  {3, "7", 0},      {10, "7", 8},
    };
    // At size 12 four digits need 31.2 + 4 = 35.2 pixels, so 36 holds them and 35 does not. Size
    // 10 needs 30 and size 8 needs 24.8, which puts 25 inside and 24 in a lane. A width of 3 is
    // less than the side space alone.
    for (const Case& c : cases) {
        const LabelLayout layout = placeLabels(boxesOfWidths({{c.width, c.label}}), 0, 1200);
        if (c.insideSize > 0) {
            // An assertion that ends the test, as the next line reads the first element.
            ASSERT_EQ(layout.inside.size(), 1u) << c.width;
            EXPECT_EQ(layout.inside[0].fontSize, c.insideSize) << c.width;
            EXPECT_EQ(layout.lanes, 0) << c.width;
        } else {
            ASSERT_EQ(layout.laneLabels.size(), 1u) << c.width;
            EXPECT_EQ(layout.laneLabels[0].text, c.label);
            EXPECT_EQ(layout.lanes, 1) << c.width;
        }
    }
}

TEST(PieceLabelsTest, EqualNarrowNeighboursShareOneLabel) {
    const LabelLayout layout = placeLabels(
        boxesOfWidths({{4, "650"}, {4, "650"}, {4, "650"}, {4, "400"}, {80, "650"}, {4, "650"}}), 0,
        1200);
    std::vector<std::string> texts;
    for (const LaneLabel& label : layout.laneLabels) {
        texts.push_back(label.text);
    }
    // Only neighbours with the same label are joined. The 400 ends the first run, and the 650 of
    // width 80 holds its own label inside, which leaves the last 650 to stand alone.
    EXPECT_EQ(texts, (std::vector<std::string>{"3 \xC3\x97 650", "400", "650"}));
    ASSERT_EQ(layout.inside.size(), 1u);
    EXPECT_EQ(layout.inside[0].box, 4u);
    EXPECT_DOUBLE_EQ(layout.laneLabels[0].spanLeft, 100);
    // The shared label spans all three boxes of its run: 100 + 3 x 4 = 112.
    EXPECT_DOUBLE_EQ(layout.laneLabels[0].spanRight, 112);
}

// A bar of thousands of slivers of two alternating parts: the lanes stop at their limit, and
// the labels placed still keep apart.
TEST(PieceLabelsTest, SliversFillNoMoreThanTheLaneLimit) {
    std::vector<std::pair<double, std::string>> pieces;
    for (int i = 0; i < 20000; ++i) {
        // Alternating names keep neighbours from sharing a label, so all 20000 pieces compete for
        // lanes. Together they are 1000 pixels wide, from 100 to 1100.
        pieces.emplace_back(0.05, i % 2 == 0 ? "Klotz" : "Keil");
    }
    const LabelLayout layout = placeLabels(boxesOfWidths(pieces), 20, 1180);
    EXPECT_EQ(layout.lanes, static_cast<int>(kMaxLanes));
    EXPECT_TRUE(layout.inside.empty());
    EXPECT_LT(layout.laneLabels.size(), pieces.size());
    std::vector<double> laneEnds(kMaxLanes, 0);
    for (const LaneLabel& label : layout.laneLabels) {
        ASSERT_LT(label.lane, layout.lanes);
        double& end = laneEnds[static_cast<std::size_t>(label.lane)];
        // Holding only the last end of each lane is enough if a lane's labels come from left to
        // right; one placed out of order fails here as well.
        EXPECT_GT(label.x, end);
        end = label.x + estimatedTextWidth(label.text, kLaneFontSize);
        EXPECT_LE(end, 1180);
    }
}

// Every box is labelled once, and no two labels share a pixel.
TEST(PieceLabelsTest, RandomBarsNeverOverlapLabels) {
    // A constant seed, so that the bar number in a failure message can be found again in the next
    // run.
    spaltwerk::testing::Random random(20261217);
    constexpr double kLeft = 20;
    constexpr double kRight = 1180;
    for (int bar = 0; bar < 2000; ++bar) {
        std::vector<std::pair<double, std::string>> pieces;
        const std::size_t count = static_cast<std::size_t>(random.between(1, 29));
        while (pieces.size() < count) {
            // Widths run from 0.2 to about 100.2 pixels in steps of a fortieth, and labels from
            // one to ten digits, so a bar mixes labels that fit inside with ones that must go
            // below.
            const double width = 0.2 + static_cast<double>(random.between(0, 3999)) / 40.0;
            std::string label = std::to_string(random.between(0, 9));
            const int digits = random.between(0, 9);
            for (int d = 0; d < digits; ++d) {
                label += std::to_string(random.between(0, 9));
            }
            // Runs of equal sizes, as plans have them.
            for (std::size_t copies = static_cast<std::size_t>(random.between(1, 3));
                 copies > 0 && pieces.size() < count; --copies) {
                pieces.emplace_back(width, label);
            }
        }
        const std::vector<PieceBox> boxes = boxesOfWidths(pieces);
        const LabelLayout layout = placeLabels(boxes, kLeft, kRight);
        const std::string where = "bar " + std::to_string(bar);

        // Counts the labels of each box over both kinds, inside and lane; at the end 0 means a box
        // was left out and 2 that it was labelled twice.
        std::vector<int> labelled(boxes.size(), 0);
        for (const InsideLabel& label : layout.inside) {
            const PieceBox& box = boxes[label.box];
            // The 4 is the space of 2 pixels on either side of the text.
            EXPECT_LE(estimatedTextWidth(box.label, label.fontSize) + 4, box.right - box.left)
                << where;
            ++labelled[label.box];
        }
        std::vector<std::vector<std::pair<double, double>>> lanes(
            static_cast<std::size_t>(layout.lanes));
        for (const LaneLabel& label : layout.laneLabels) {
            const double width = estimatedTextWidth(label.text, kLaneFontSize);
            EXPECT_GE(label.x, kLeft) << where;
            EXPECT_LE(label.x + width, kRight) << where;
            ASSERT_LT(label.lane, layout.lanes) << where;
            // Compares with every label already seen in the lane, so the check does not depend on
            // their order. Both comparisons are strict: labels that merely touch count as
            // overlapping.
            for (const auto& [left, right] : lanes[static_cast<std::size_t>(label.lane)]) {
                EXPECT_TRUE(label.x + width < left || label.x > right) << where;
            }
            lanes[static_cast<std::size_t>(label.lane)].emplace_back(label.x, label.x + width);
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                // A shared label counts for each box that lies wholly in its span. There is no
                // tolerance, so the span must reach the outer edges of its run; a box next to it
                // shares one edge but ends outside and is not counted.
                if (boxes[b].left >= label.spanLeft && boxes[b].right <= label.spanRight) {
                    ++labelled[b];
                }
            }
        }
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            EXPECT_EQ(labelled[b], 1) << where << " box " << b;
        }
    }
}

}  // namespace
}  // namespace spaltwerk::formats
