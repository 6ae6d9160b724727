/*
 * Works out where the legend and the bars go, in pixels, before anything is drawn. One scale is
 * taken from the longest whole, the legend is set in columns as wide as its widest entry, and each
 * run of equal wholes becomes a row below the one before. A row's height depends on its label
 * lanes, so labels are placed before the next row's top is known.
 */
#include "diagram/diagram_layout.h"

#include <algorithm>

#include "diagram/text_measure.h"

namespace spaltwerk::formats {

namespace {

// The drawn length of the longest whole: its outline, or its trim and pieces side by side with
// the losses between them where those reach further (a negative loss, drawn as none).
double scaleLength(const DiagramModel& model) {
    double longest = 0;
    for (const DiagramWhole& whole : model.wholes) {
        double drawn = whole.trim;
        for (const DiagramPiece& piece : whole.pieces) {
            drawn += piece.size;
        }
        if (!whole.pieces.empty()) {
            drawn += static_cast<double>(whole.pieces.size() - 1) * whole.lossPerCut;
        }
        longest = std::max({longest, whole.length, drawn});
    }
    // At least 1, so that a model without wholes or lengths does not divide by zero.
    return std::max(longest, 1.0);
}

std::vector<PieceBox> boxesOf(const DiagramWhole& whole, double scale) {
    std::vector<PieceBox> boxes;
    double x = kBarLeft + whole.trim * scale;
    for (const DiagramPiece& piece : whole.pieces) {
        const double width = piece.size * scale;
        boxes.push_back({x, x + width, piece.label});
        x += width + whole.lossPerCut * scale;
    }
    return boxes;
}

}  // namespace

DiagramLayout layoutDiagram(const DiagramModel& model) {
    DiagramLayout layout;
    layout.scale = kBarWidth / scaleLength(model);

    double widest = 0;
    for (const LegendEntry& entry : model.legend) {
        LegendEntry fitted{entry.fill, fittedText(entry.text, kTextSize, kLegendTextWidth)};
        widest = std::max(widest, estimatedTextWidth(fitted.text, kTextSize));
        layout.legend.push_back(std::move(fitted));
    }
    // Swatch, gap, text and the space to the next column. A widest text of 340 gives 384, and 1160
    // / 384 makes 3 columns.
    layout.legendEntryWidth = kSwatch + 6 + widest + 24;
    layout.legendColumns = std::max<std::size_t>(
        1, static_cast<std::size_t>((kDiagramWidth - 2 * kMargin) / layout.legendEntryWidth));
    // Rounded up: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows.
    const std::size_t legendRows =
        (layout.legend.size() + layout.legendColumns - 1) / layout.legendColumns;

    // The extra row is the legend's own title.
    double top = kLegendTop + kLegendRow * static_cast<double>(legendRows + 1) + 16;
    for (const WholeRun& run : runsOfEqualWholes(model)) {
        const DiagramWhole& whole = model.wholes[run.first];
        const double headingTop = top;
        if (model.headings.contains(run.first)) {
            top += kHeadingHeight;
        }
        DiagramRow row{run, boxesOf(whole, layout.scale), {}, headingTop, top, 0};
        row.labels = placeLabels(row.boxes, kMargin, kDiagramWidth - kMargin);
        row.height = kBarHeight + kRowGap;
        // A plain row is 44 high; two lanes add 8 + 2 * 14, which makes 80.
        if (row.labels.lanes > 0) {
            row.height += kLeaderHeight + kLaneHeight * row.labels.lanes;
        }
        top += row.height;
        layout.rows.push_back(std::move(row));
    }
    layout.height = top + kMargin;
    return layout;
}

std::vector<double> rowBreaks(const DiagramLayout& layout) {
    std::vector<double> breaks;
    for (const DiagramRow& row : layout.rows) {
        breaks.push_back(row.headingTop);
    }
    return breaks;
}

}  // namespace spaltwerk::formats
