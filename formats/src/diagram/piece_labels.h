#pragma once

#include <string>
#include <vector>

namespace spaltwerk::formats {

// A piece's box on its bar, in pixels, and the label it carries.
struct PieceBox {
    double left = 0;
    double right = 0;
    std::string label;
};

// A label that fits inside its box: centred there, in the largest size that fits.
struct InsideLabel {
    std::size_t box = 0;
    double fontSize = 0;
};

// The label of one box too narrow for it, or of a run of such boxes with equal labels
// ("7 × 650"), set in a lane below the bar from x on and joined to the boxes by a line.
struct LaneLabel {
    double spanLeft = 0;
    double spanRight = 0;
    std::string text;
    double x = 0;
    int lane = 0;  // 0 is the first lane below the bar
};

inline constexpr double kLaneFontSize = 10;
// Lanes below one bar at most. A bar of thousands of slivers would otherwise take thousands of
// lanes, and as long to place them; the labels beyond are left out (each bar's title lists every
// piece).
inline constexpr std::size_t kMaxLanes = 12;
// A piece's label beyond this width is cut, so that it fits a lane with room to spare.
inline constexpr double kMaxPieceLabelWidth = 240;

struct LabelLayout {
    std::vector<InsideLabel> inside;
    std::vector<LaneLabel> laneLabels;
    int lanes = 0;
};

// Places the labels of one bar so that none overlaps another: labels inside stay within their
// own boxes, labels in a lane keep a gap to their neighbours and stay between the limits (which
// lie further apart than kMaxPieceLabelWidth).
LabelLayout placeLabels(const std::vector<PieceBox>& boxes, double leftLimit, double rightLimit);

}  // namespace spaltwerk::formats
