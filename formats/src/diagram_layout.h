#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

#include "diagram_texts.h"
#include "piece_labels.h"
#include "whole_runs.h"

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
inline constexpr double kTitleSize = 18;
inline constexpr double kSubtitleSize = 13;
inline constexpr double kLegendTop = kMargin + 56;
inline constexpr double kSwatch = 14;
inline constexpr double kLegendRow = 20;

inline constexpr std::string_view kLossFill = "#4d4d4d";
inline constexpr std::string_view kRestFill = "url(#rest-hatch)";

// The colour of a piece's part field (engine::PlannedPiece::field): by the field's place among
// the job's part fields; white for a piece of no field.
std::string_view colourOf(const JobOutput& job, int field);

struct LegendEntry {
    std::string_view fill;
    std::string text;
};

// One bar: a run of equal wholes, its pieces' boxes and their labels.
struct DiagramRow {
    WholeRun run;
    std::vector<PieceBox> boxes;
    LabelLayout labels;
    double top = 0;
    double height = 0;  // with the label lanes below the bar and the gap to the next bar
};

struct DiagramLayout {
    double scale = 1;  // pixels per unit of size
    double height = 0;
    std::vector<LegendEntry> legend;
    double legendEntryWidth = 0;
    std::size_t legendColumns = 1;
    std::vector<DiagramRow> rows;
};

// Where everything of the diagram goes.
DiagramLayout layoutDiagram(const JobOutput& job, const engine::Plan& plan,
                            const DiagramTexts& texts);

}  // namespace spaltwerk::formats
