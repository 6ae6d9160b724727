#include "diagram/piece_labels.h"

#include <algorithm>
#include <array>

#include "diagram/text_measure.h"

namespace spaltwerk::formats {

namespace {

constexpr std::array<double, 3> kInsideFontSizes = {12, 10, 8};
constexpr double kPadding = 2;  // between a label inside and its box's edges
constexpr double kLaneGap = 6;  // between two labels in one lane

double insideFontSize(const PieceBox& box) {
    const double room = box.right - box.left - 2 * kPadding;
    for (const double size : kInsideFontSizes) {
        if (estimatedTextWidth(box.label, size) <= room) {
            return size;
        }
    }
    return 0;
}

// Lanes filled from the top: a label goes into the first lane where it fits after the last
// label there, as near below its boxes as it can.
class Lanes {
  public:
    Lanes(double leftLimit, double rightLimit) : leftLimit_(leftLimit), rightLimit_(rightLimit) {}

    // False where every lane is full up to its right end.
    bool place(LaneLabel& label) {
        const double width = estimatedTextWidth(label.text, kLaneFontSize);
        const double wanted =
            std::max(leftLimit_,
                     std::min((label.spanLeft + label.spanRight - width) / 2, rightLimit_ - width));
        std::size_t lane = 0;
        while (lane < ends_.size() &&
               std::max(wanted, ends_[lane] + kLaneGap) + width > rightLimit_) {
            ++lane;
        }
        if (lane == kMaxLanes) {
            return false;
        }
        if (lane == ends_.size()) {
            ends_.push_back(leftLimit_ - kLaneGap);
        }
        label.x = std::max(wanted, ends_[lane] + kLaneGap);
        label.lane = static_cast<int>(lane);
        ends_[lane] = label.x + width;
        return true;
    }

    int count() const { return static_cast<int>(ends_.size()); }

  private:
    double leftLimit_;
    double rightLimit_;
    std::vector<double> ends_;  // the right end of the last label in each lane
};

}  // namespace

LabelLayout placeLabels(const std::vector<PieceBox>& boxes, double leftLimit, double rightLimit) {
    LabelLayout layout;
    Lanes lanes(leftLimit, rightLimit);
    for (std::size_t i = 0; i < boxes.size();) {
        if (const double size = insideFontSize(boxes[i]); size > 0) {
            layout.inside.push_back({i, size});
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < boxes.size() && boxes[end].label == boxes[i].label &&
               insideFontSize(boxes[end]) == 0) {
            ++end;
        }
        LaneLabel label{boxes[i].left, boxes[end - 1].right, boxes[i].label};
        if (end - i > 1) {
            label.text = std::to_string(end - i) + " \xC3\x97 " + boxes[i].label;
        }
        if (lanes.place(label)) {
            layout.laneLabels.push_back(std::move(label));
        }
        i = end;
    }
    layout.lanes = lanes.count();
    return layout;
}

}  // namespace spaltwerk::formats
