#pragma once

#include <string>
#include <vector>

#include "diagram/diagram_model.h"
#include "diagram/piece_labels.h"
#include "diagram/whole_runs.h"

namespace spaltwerk::formats {

// Pixels. The bars keep one scale across the diagram, which grows downwards with the wholes.
inline constexpr double kDiagramWidth = 1200;
inline constexpr double kMargin = 20;
inline constexpr double kRunLabelWidth = 130;
inline constexpr double kRestLabelWidth = 170;
inline constexpr double kBarLeft = kMargin + kRunLabelWidth;
inline constexpr double kBarWidth = kDiagramWidth - kBarLeft - kRestLabelWidth - kMargin;
inline constexpr double kBarHeight = 30;
inline constexpr double kLeaderHeight = 8;
inline constexpr double kLaneHeight = 14;
inline constexpr double kRowGap = 14;
inline constexpr double kTextSize = 12;
inline constexpr double kStockLabelSize = 10;
inline constexpr double kTitleSize = 18;
inline constexpr double kHeadingSize = 14;
inline constexpr double kHeadingHeight = 24;  // a group's heading above its first bar
inline constexpr double kSubtitleSize = 13;
inline constexpr double kLegendTop = kMargin + 56;
inline constexpr double kSwatch = 14;
inline constexpr double kLegendRow = 20;
// A legend text beyond this is cut, so that long names leave room for further columns.
inline constexpr double kLegendTextWidth = 340;

// One bar: a run of equal wholes, its pieces' boxes and their labels.
struct DiagramRow {
    WholeRun run;
    std::vector<PieceBox> boxes;
    LabelLayout labels;
    double headingTop = 0;  // where its whole's heading stands; top where it has none
    double top = 0;
    double height = 0;  // with the label lanes below the bar and the gap to the next bar
};

struct DiagramLayout {
    double scale = 1;  // pixels per unit of length
    double height = 0;
    std::vector<LegendEntry> legend;  // the model's, each text cut to its room
    double legendEntryWidth = 0;
    std::size_t legendColumns = 1;
    std::vector<DiagramRow> rows;
};

// Where everything of the diagram goes.
DiagramLayout layoutDiagram(const DiagramModel& model);

// The heights between bars where a printout may cut the diagram onto another sheet: the top of
// each bar's row (of its heading, where it has one), the first one below the legend; ascending.
std::vector<double> rowBreaks(const DiagramLayout& layout);

}  // namespace spaltwerk::formats
