/*
 * Computes the pixel positions of a plan's diagram. layoutDiagram first derives one scale from the
 * longest whole, then sizes the legend as a grid, whose row count decides where the first bar
 * starts. Below it, each run of equal wholes gets one row, and top moves down by that row's
 * height. Within a row the boxes come first, then their labels, because the number of label lanes
 * adds to the height.
 */
#include "diagram_layout.h"

#include <algorithm>

#include <spaltwerk/engine/job_fields.h>

#include "text_measure.h"

namespace spaltwerk::formats {

namespace {

// Light enough for black labels; neighbours in field order, whose sizes often meet on one bar,
// differ most.
constexpr std::array<std::string_view, 18> kPalette = {
    "#8dd3c7", "#fdb462", "#bebada", "#ffed6f", "#fb8072", "#80b1d3",
    "#b3de69", "#fccde5", "#c49c94", "#9edae5", "#bc80bd", "#dbdb8d",
    "#ffffb3", "#d9d9d9", "#e78ac3", "#ccebc5", "#f4a582", "#66c2a5"};

// The part at index part of JobOutput::parts.
std::string_view colourOfPart(std::size_t part) {
    // Colours repeat after the palette's 18 entries: index 18 gets the colour of index 0.
    return kPalette[part % kPalette.size()];
}

// The drawn length of the longest whole: pieces side by side with the losses between them,
// which a negative loss cannot shorten in the picture.
std::int64_t scaleLength(const JobOutput& job, const engine::Plan& plan) {
    std::int64_t longest = job.wholeSize;
    const std::int64_t loss = std::max(job.lossPerCut, 0);
    for (const engine::PlannedWhole& whole : plan.wholes) {
        // Pieces have one loss fewer than their number: 400, 300 and 200 with a loss of 5 need
        // 910. A whole without pieces would give -1, which the next line raises to 0.
        const auto cuts = static_cast<std::int64_t>(whole.pieces.size()) - 1;
        longest = std::max(longest, whole.sizes() + std::max<std::int64_t>(cuts, 0) * loss);
    }
    // layoutDiagram divides by this length, so it must not be zero or negative.
    return std::max<std::int64_t>(longest, 1);
}

// The part fields in field order, then what the dark and the hatched areas mean.
std::vector<LegendEntry> legendOf(const JobOutput& job, const DiagramTexts& texts) {
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < job.parts.size(); ++i) {
        const PartField& part = job.parts[i];
        entries.push_back({colourOfPart(i),
                           engine::sizeFieldName(part.number) + ": " + std::to_string(part.size) +
                               ", " + std::string(texts.count) + " " + std::to_string(part.count)});
    }
    if (job.lossPerCut > 0) {
        entries.push_back(
            {kLossFill, std::string(texts.cutLoss) + " " + std::to_string(job.lossPerCut)});
    }
    entries.push_back({kRestFill, std::string(texts.rest)});
    return entries;
}

std::vector<PieceBox> boxesOf(const engine::PlannedWhole& whole, std::int32_t lossPerCut,
                              double scale) {
    std::vector<PieceBox> boxes;
    double x = kBarLeft;
    // Clamped as in scaleLength; both must treat the loss alike, or the boxes would not fit the
    // width the scale was made for. At scale 0.5 and loss 10, sizes 500 and 300 cover 150 to 400
    // and 405 to 555.
    const double lossWidth = static_cast<double>(std::max(lossPerCut, 0)) * scale;
    for (const engine::PlannedPiece& piece : whole.pieces) {
        const double width = static_cast<double>(piece.size) * scale;
        boxes.push_back({x, x + width, std::to_string(piece.size)});
        x += width + lossWidth;
    }
    return boxes;
}

}  // namespace

std::string_view colourOf(const JobOutput& job, int field) {
    for (std::size_t i = 0; i < job.parts.size(); ++i) {
        if (job.parts[i].number == field) {
            return colourOfPart(i);
        }
    }
    return "#ffffff";
}

DiagramLayout layoutDiagram(const JobOutput& job, const engine::Plan& plan,
                            const DiagramTexts& texts) {
    DiagramLayout layout;
    layout.scale = kBarWidth / static_cast<double>(scaleLength(job, plan));

    layout.legend = legendOf(job, texts);
    double widest = 0;
    for (const LegendEntry& entry : layout.legend) {
        widest = std::max(widest, estimatedTextWidth(entry.text, kTextSize));
    }
    // Swatch, gap, widest text and the space before the next column. A widest text of 156 gives
    // 200, so 5 columns fit into the 1160 pixels between the margins.
    layout.legendEntryWidth = kSwatch + 6 + widest + 24;
    // At least one column even when an entry is wider than the diagram, because the row count
    // below divides by it.
    layout.legendColumns = std::max<std::size_t>(
        1, static_cast<std::size_t>((kDiagramWidth - 2 * kMargin) / layout.legendEntryWidth));
    // Rounded up: 12 entries in 5 columns take 3 rows.
    const std::size_t legendRows =
        (layout.legend.size() + layout.legendColumns - 1) / layout.legendColumns;

    // Leaves one legend row more than the entries fill: 3 rows give 76 + 20 * 4 + 16 = 172.
    double top = kLegendTop + kLegendRow * static_cast<double>(legendRows + 1) + 16;
    for (const WholeRun& run : runsOfEqualWholes(plan.wholes)) {
        DiagramRow row{
            run, boxesOf(plan.wholes[run.first], job.lossPerCut, layout.scale), {}, top, 0};
        // Labels may spread beyond the bar on both sides, as far as the diagram's margins.
        row.labels = placeLabels(row.boxes, kMargin, kDiagramWidth - kMargin);
        row.height = kBarHeight + kRowGap;
        // Leader lines and lanes take room only where labels were moved to lanes: a row is 44 high
        // without lanes and 80 with two.
        if (row.labels.lanes > 0) {
            row.height += kLeaderHeight + kLaneHeight * row.labels.lanes;
        }
        top += row.height;
        layout.rows.push_back(std::move(row));
    }
    layout.height = top + kMargin;
    return layout;
}

}  // namespace spaltwerk::formats
