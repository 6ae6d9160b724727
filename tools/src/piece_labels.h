#pragma once

#include <string>
#include <vector>

namespace spaltwerk::tools {

// A piece's box on its bar, in pixels, and the label it carries.
struct PieceBox {
    double left = 0;
    double right = 0;
    std::string label;
};

// Where a label goes: inside its box, centred, in the largest size that fits; or, where none
// fits, in a lane below the bar, starting at x, joined to its box by a leader line.
struct PlacedLabel {
    bool inside = true;
    double fontSize = 0;
    double x = 0;  // the centre inside the box; the left end in a lane
    int lane = 0;  // 0 is the first lane below the bar
};

inline constexpr double kLaneFontSize = 10;

struct LabelLayout {
    std::vector<PlacedLabel> labels;  // one per box, in box order
    int lanes = 0;
};

// Places the labels of one bar so that none overlaps another: labels inside stay within their
// own boxes, labels in a lane keep a gap to their neighbours and stay between the limits.
LabelLayout placeLabels(const std::vector<PieceBox>& boxes, double leftLimit, double rightLimit);

}  // namespace spaltwerk::tools
