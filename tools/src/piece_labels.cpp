/*
 * Places the labels of one bar, box by box in the order given. A label that fits its own box in no
 * size goes to the first lane with room, and laneEnds records how far each lane is filled. Lanes
 * fill only to the right, so the order of the boxes affects the result.
 */
#include "piece_labels.h"

#include <algorithm>
#include <array>

#include "text_measure.h"

namespace spaltwerk::tools {

namespace {

// Largest first, because the search stops at the first size that fits.
constexpr std::array<double, 3> kInsideFontSizes = {12, 10, 8};
constexpr double kPadding = 2;  // between a label inside and its box's edges
constexpr double kLaneGap = 6;  // between two labels in one lane

}  // namespace

LabelLayout placeLabels(const std::vector<PieceBox>& boxes, double leftLimit, double rightLimit) {
    LabelLayout layout;
    std::vector<double> laneEnds;  // the right end of the last label in each lane
    for (const PieceBox& box : boxes) {
        PlacedLabel placed;
        // A box from 10 to 50 leaves 50 - 10 - 4 = 36 for the text.
        const double room = box.right - box.left - 2 * kPadding;
        for (const double size : kInsideFontSizes) {
            if (estimatedTextWidth(box.label, size) <= room) {
                placed.fontSize = size;
                placed.x = (box.left + box.right) / 2;
                break;
            }
        }
        if (placed.fontSize == 0) {
            const double width = estimatedTextWidth(box.label, kLaneFontSize);
            // Centred under the box, then kept off the limits: with a box from 100 to 108, a width
            // of 30 and a right limit of 110, the centred start 89 becomes 80.
            const double wanted = std::max(
                leftLimit, std::min((box.left + box.right - width) / 2, rightLimit - width));
            placed.inside = false;
            placed.fontSize = kLaneFontSize;
            placed.lane = 0;
            while (placed.lane < static_cast<int>(laneEnds.size()) &&
                   std::max(wanted, laneEnds[placed.lane] + kLaneGap) + width > rightLimit) {
                ++placed.lane;
            }
            if (placed.lane == static_cast<int>(laneEnds.size())) {
                laneEnds.push_back(leftLimit - kLaneGap);
            }
            placed.x = std::max(wanted, laneEnds[placed.lane] + kLaneGap);
            laneEnds[placed.lane] = placed.x + width;
        }
        layout.labels.push_back(placed);
    }
    layout.lanes = static_cast<int>(laneEnds.size());
    return layout;
}

}  // namespace spaltwerk::tools
