/*
 * Draws a cutting plan as one SVG document: heading, legend, then a bar for each run of equal
 * wholes. The pieces are first attributed to part fields, which fixes their colours, and one scale
 * is derived from the longest drawn whole. The layout is finished before anything is written,
 * because the height in the root element depends on it. Elements then go to the XML writer in
 * painting order, so what is written later covers what came before.
 */
#include <spaltwerk/tools/svg_writer.h>

#include <algorithm>
#include <array>

#include <spaltwerk/tools/plan_wholes.h>

#include "diagram_texts.h"
#include "piece_labels.h"
#include "text_measure.h"
#include "xml_writer.h"

namespace spaltwerk::tools {

namespace {

// Pixels. The bars keep one scale across the diagram; it grows downwards with the wholes.
constexpr double kWidth = 1200;
constexpr double kMargin = 20;
constexpr double kRunLabelWidth = 130;
constexpr double kRestLabelWidth = 170;
// The bars start at 20 + 130 = 150 and are at most 1200 - 150 - 170 - 20 = 860 wide, which leaves
// the run numbers their room on the left and the rest label its room on the right.
constexpr double kBarLeft = kMargin + kRunLabelWidth;
constexpr double kBarWidth = kWidth - kBarLeft - kRestLabelWidth - kMargin;
constexpr double kBarHeight = 30;
constexpr double kLeaderHeight = 8;
constexpr double kLaneHeight = 14;
constexpr double kRowGap = 14;
constexpr double kTextSize = 12;
constexpr double kTitleSize = 18;
constexpr double kSubtitleSize = 13;
constexpr double kSwatch = 14;
constexpr double kLegendRow = 20;
constexpr double kMinLossWidth = 1;  // a cut stays visible however small its loss

// Light enough for black labels; neighbours in field order, whose sizes often meet on one bar,
// differ most. One per part field.
constexpr std::array<std::string_view, 18> kPalette = {
    "#8dd3c7", "#fdb462", "#bebada", "#ffed6f", "#fb8072", "#80b1d3",
    "#b3de69", "#fccde5", "#c49c94", "#9edae5", "#bc80bd", "#dbdb8d",
    "#ffffb3", "#d9d9d9", "#e78ac3", "#ccebc5", "#f4a582", "#66c2a5"};
constexpr std::string_view kLossFill = "#4d4d4d";
// The name in the reference must match the id given in writeDefinitions, or the rest areas lose
// their hatching.
constexpr std::string_view kRestFill = "url(#rest-hatch)";

// The palette repeats after its 18 colours, so index 18 gets the colour of index 0. A piece
// without a field is white, and kNoField must be tested before the index is converted to an
// unsigned one.
std::string_view colourOf(int part) {
    return part == kNoField ? std::string_view("#ffffff")
                            : kPalette[static_cast<std::size_t>(part) % kPalette.size()];
}

// One run of equal wholes with its finished layout. The boxes stand in the order of the whole's
// pieces, and the inside labels refer to boxes by index, so the boxes must not be reordered after
// the labels are placed.
struct Row {
    WholeRun run;
    std::vector<PieceBox> boxes;
    LabelLayout labels;
    double top = 0;
    double height = 0;
};

// Holds the job by reference, so the job must outlive the object. The constructor attributes the
// pieces and sets the scale, and the layout methods read both; write fills the single XML document
// and is called once.
class Diagram {
  public:
    Diagram(const JobOutput& job, const PlanOutput& plan, bool english)
        : job_(job), texts_(diagramTexts(english)), wholes_(attributeWholes(job, plan)) {
        // Set in the body because scaleLength reads the attributed wholes, which must exist by
        // then.
        scale_ = kBarWidth / static_cast<double>(scaleLength());
    }

    std::string write() {
        // The heading's second baseline lies at 20 + 18 + 10 + 13 = 61, so a legend top of 76
        // clears it.
        const double legendTop = kMargin + 56;
        const double barsTop = legendTop + legendHeight() + 16;
        const std::vector<Row> rows = layoutRows(barsTop);
        // Without rows the picture ends below the legend; otherwise it ends below the last row,
        // with one margin added in both cases.
        const double height =
            (rows.empty() ? barsTop : rows.back().top + rows.back().height) + kMargin;

        xml_.start("svg");
        xml_.attribute("xmlns", "http://www.w3.org/2000/svg");
        xml_.attribute("version", "1.1");
        xml_.attribute("width", kWidth);
        xml_.attribute("height", height);
        // The four numbers form a single attribute string, so they are formatted here instead of
        // by the writer's overload for one number.
        xml_.attribute("viewBox", "0 0 " + coordinate(kWidth) + " " + coordinate(height));
        xml_.attribute("font-family", "sans-serif");
        element("title", summary());
        writeDefinitions();
        // The background comes before all other shapes, since it would cover anything written
        // earlier.
        xml_.start("rect");
        xml_.attribute("width", kWidth);
        xml_.attribute("height", height);
        xml_.attribute("fill", "#ffffff");
        xml_.end();
        writeHeading();
        writeLegend(legendTop);
        for (const Row& row : rows) {
            writeRow(row);
        }
        return xml_.finish();
    }

  private:
    // The drawn length of the longest whole: pieces side by side with the losses between them,
    // which a negative loss cannot shorten in the picture.
    std::int64_t scaleLength() const {
        // Starts from the nominal size, so shorter wholes leave visible room. With size 1000, loss
        // -10 and pieces 500, 500 and 20, the drawn length is 1020 and sets the scale.
        std::int64_t longest = job_.wholeSize;
        const std::int64_t loss = std::max(job_.lossPerCut, 0);
        for (const WholeOutput& whole : wholes_) {
            // A whole without pieces would give -1 cuts, which the next line raises to 0.
            const auto cuts = static_cast<std::int64_t>(whole.pieces.size()) - 1;
            longest = std::max(longest, whole.sum + std::max<std::int64_t>(cuts, 0) * loss);
        }
        // At least 1, because the constructor divides by this length.
        return std::max<std::int64_t>(longest, 1);
    }

    struct LegendEntry {
        std::string_view fill;
        std::string text;
    };

    // The part fields in field order, then what the dark and the hatched areas mean.
    std::vector<LegendEntry> legendEntries() const {
        std::vector<LegendEntry> entries;
        for (std::size_t i = 0; i < job_.parts.size(); ++i) {
            const PartField& part = job_.parts[i];
            entries.push_back({colourOf(static_cast<int>(i)),
                               part.field + ": " + std::to_string(part.size) + ", " +
                                   std::string(texts_.count) + " " + std::to_string(part.count)});
        }
        // A loss of zero or below has no dark strip in the bars, so the legend leaves it out too.
        // The rest entry is always added, so the list is never empty.
        if (job_.lossPerCut > 0) {
            entries.push_back(
                {kLossFill, std::string(texts_.cutLoss) + " " + std::to_string(job_.lossPerCut)});
        }
        entries.push_back({kRestFill, std::string(texts_.rest)});
        return entries;
    }

    double legendEntryWidth() const {
        double widest = 0;
        for (const LegendEntry& entry : legendEntries()) {
            widest = std::max(widest, estimatedTextWidth(entry.text, kTextSize));
        }
        // Swatch, gap, widest text and space to the next column: a widest text of 76 gives 14 + 6
        // + 76 + 24 = 120. All columns share this width so that the swatches line up.
        return kSwatch + 6 + widest + 24;
    }

    std::size_t legendColumns() const {
        // One column remains even if an entry is wider than the picture, which keeps the divisions
        // by the column count valid. Entries 120 wide give 1160 / 120, cut down to 9 columns.
        return std::max<std::size_t>(
            1, static_cast<std::size_t>((kWidth - 2 * kMargin) / legendEntryWidth()));
    }

    double legendHeight() const {
        // Rounds up to full rows and adds one for the legend's heading: 7 entries in 3 columns
        // take 3 rows, so the height is 4 * 20 = 80.
        const std::size_t rows = (legendEntries().size() + legendColumns() - 1) / legendColumns();
        return kLegendRow * static_cast<double>(rows + 1);
    }

    std::vector<Row> layoutRows(double top) const {
        std::vector<Row> rows;
        for (const WholeRun& run : runsOfEqualWholes(wholes_)) {
            // Only the first whole of a run is laid out, as it stands for all the equal ones. The
            // parameter top moves down with each row.
            Row row{run, boxesOf(wholes_[run.first]), {}, top, 0};
            row.labels = placeLabels(row.boxes, kMargin, kWidth - kMargin);
            row.height = kBarHeight + kRowGap;
            // Must reserve the space that writeLabels uses below the bar. A row without lanes
            // takes 30 + 14 = 44, one with two lanes 44 + 8 + 28 = 80.
            if (row.labels.lanes > 0) {
                row.height += kLeaderHeight + kLaneHeight * row.labels.lanes;
            }
            top += row.height;
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Places the pieces from the left edge of the bar, with the scaled loss as the gap between
    // neighbours. A negative loss counts as zero, as in scaleLength, so boxes never overlap.
    std::vector<PieceBox> boxesOf(const WholeOutput& whole) const {
        std::vector<PieceBox> boxes;
        double x = kBarLeft;
        const double lossWidth = static_cast<double>(std::max(job_.lossPerCut, 0)) * scale_;
        for (const AttributedPiece& piece : whole.pieces) {
            const double width = static_cast<double>(piece.size) * scale_;
            boxes.push_back({x, x + width, std::to_string(piece.size)});
            x += width + lossWidth;
        }
        return boxes;
    }

    std::string summary() const {
        std::string text = std::string(texts_.cuttingPlan) + ": " +
                           wholesCount(texts_, wholes_.size()) + ", " + facts();
        // The job text is cleaned before it is fitted, so the measuring works on well-formed
        // UTF-8. The writer cleans it again, which leaves clean text unchanged.
        if (hasText()) {
            text += ". " + fittedText(xmlText(job_.text), 1, 2000);
        }
        return text;
    }

    std::string facts() const {
        return std::string(texts_.wholeSize) + " " + std::to_string(job_.wholeSize) + ", " +
               std::string(texts_.lossPerCut) + " " + std::to_string(job_.lossPerCut);
    }

    // A text that is empty or holds only spaces counts as none, so neither the title nor the
    // summary ends in a bare separator.
    bool hasText() const { return job_.text.find_first_not_of(' ') != std::string::npos; }

    void element(const char* name, std::string_view content) {
        xml_.start(name);
        xml_.text(content);
        xml_.end();
    }

    void text(double x, double y, double size, std::string_view anchor, std::string_view content) {
        xml_.start("text");
        xml_.attribute("x", x);
        xml_.attribute("y", y);
        xml_.attribute("font-size", size);
        // "start" is SVG's default anchor and is left out. All attributes must be written before
        // the content, which closes the opening tag.
        if (anchor != "start") {
            xml_.attribute("text-anchor", anchor);
        }
        xml_.text(content);
        xml_.end();
    }

    void rect(double x, double y, double width, double height, std::string_view fill,
              std::string_view stroke = {}, double strokeWidth = 0) {
        xml_.start("rect");
        xml_.attribute("x", x);
        xml_.attribute("y", y);
        xml_.attribute("width", width);
        xml_.attribute("height", height);
        xml_.attribute("fill", fill);
        if (!stroke.empty()) {
            xml_.attribute("stroke", stroke);
            xml_.attribute("stroke-width", strokeWidth);
        }
        xml_.end();
    }

    void writeDefinitions() {
        xml_.start("defs");
        xml_.start("pattern");
        xml_.attribute("id", "rest-hatch");
        xml_.attribute("patternUnits", "userSpaceOnUse");
        xml_.attribute("width", 6.0);
        xml_.attribute("height", 6.0);
        xml_.attribute("patternTransform", "rotate(45)");
        // The tile is a white square with a stripe 2 of its 6 units wide; repeated and turned by
        // 45 degrees, it gives slanted hatching.
        rect(0, 0, 6, 6, "#ffffff");
        rect(0, 0, 2, 6, "#9a9a9a");
        xml_.end();
        xml_.end();
    }

    void writeHeading() {
        const double width = kWidth - 2 * kMargin;
        std::string title(texts_.cuttingPlan);
        if (hasText()) {
            title += ": " + xmlText(job_.text);
        }
        text(kMargin, kMargin + kTitleSize, kTitleSize, "start",
             fittedText(title, kTitleSize, width));
        text(kMargin, kMargin + kTitleSize + 10 + kSubtitleSize, kSubtitleSize, "start",
             facts() + ", " + wholesCount(texts_, wholes_.size()));
    }

    void writeLegend(double top) {
        xml_.start("g");
        element("title", texts_.parts);
        text(kMargin, top + kTextSize, kTextSize, "start", texts_.parts);
        const double entryWidth = legendEntryWidth();
        const std::size_t columns = legendColumns();
        const std::vector<LegendEntry> entries = legendEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Fills row by row below the heading: with 3 columns, entry 4 goes to column 1 and 2 *
            // 20 = 40 below the top. The column numbers must come from the same methods that
            // legendHeight uses.
            const double x = kMargin + entryWidth * static_cast<double>(i % columns);
            const double y = top + kLegendRow * static_cast<double>(i / columns + 1);
            rect(x, y, kSwatch, kSwatch, entries[i].fill, "#333333", 0.5);
            text(x + kSwatch + 6, y + kSwatch - 2, kTextSize, "start", entries[i].text);
        }
        xml_.end();
    }

    std::string runNumbers(const WholeRun& run) const {
        // Wholes are counted from 0 inside and from 1 in the picture. A run with first 2 and count
        // 3 shows 3 as its start and 2 + 3 = 5 as its end, followed by the count.
        std::string numbers = std::to_string(run.first + 1);
        if (run.count > 1) {
            numbers += "\xE2\x80\x93" + std::to_string(run.first + run.count) + "  \xC3\x97 " +
                       std::to_string(run.count);
        }
        return numbers;
    }

    // Spells out the row as its title: the numbers of the wholes, the pieces with their field
    // names, the sum and the rest. A piece without a field shows its size alone, since there is no
    // entry in parts to read.
    std::string runDescription(const Row& row) const {
        const WholeOutput& whole = wholes_[row.run.first];
        std::string text = std::string(texts_.whole) + " " + std::to_string(row.run.first + 1);
        if (row.run.count > 1) {
            text += " " + std::string(texts_.to) + " " +
                    std::to_string(row.run.first + row.run.count) + " (" +
                    std::to_string(row.run.count) + " " + std::string(texts_.sameWholes) + ")";
        }
        text += ":";
        for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
            const AttributedPiece& piece = whole.pieces[i];
            text += (i == 0 ? " " : ", ") + std::to_string(piece.size);
            if (piece.part != kNoField) {
                text += " (" + job_.parts[static_cast<std::size_t>(piece.part)].field + ")";
            }
        }
        return text + "; " + std::string(texts_.sum) + " " + std::to_string(whole.sum) + ", " +
               std::string(texts_.rest) + " " + std::to_string(whole.rest);
    }

    void writeRow(const Row& row) {
        const WholeOutput& whole = wholes_[row.run.first];
        const double top = row.top;
        // The nominal end of the whole. The pieces can reach past it when a negative loss is drawn
        // as zero.
        const double wholeRight = kBarLeft + static_cast<double>(job_.wholeSize) * scale_;
        xml_.start("g");
        element("title", runDescription(row));
        text(kBarLeft - 10, top + kBarHeight / 2 + 4, kTextSize, "end", runNumbers(row.run));
        for (std::size_t i = 0; i < row.boxes.size(); ++i) {
            const PieceBox& box = row.boxes[i];
            rect(box.left, top, box.right - box.left, kBarHeight, colourOf(whole.pieces[i].part),
                 "#333333", 0.5);
            // The last piece has no loss strip, since only the gap between two neighbours is a cut
            // here.
            if (i + 1 < row.boxes.size() && job_.lossPerCut > 0) {
                writeLoss(box.right, row.boxes[i + 1].left, top);
            }
        }
        const double drawnEnd = row.boxes.empty() ? kBarLeft : row.boxes.back().right;
        // The hatching covers only what lies between the last piece and the nominal end, so it is
        // skipped where the pieces reach or pass that end.
        if (wholeRight > drawnEnd) {
            rect(drawnEnd, top, wholeRight - drawnEnd, kBarHeight, kRestFill);
        }
        // The outline follows the pieces, losses and hatching so that its edge stays on top of
        // them.
        rect(kBarLeft, top, wholeRight - kBarLeft, kBarHeight, "none", "#000000", 1);
        text(std::max(wholeRight, drawnEnd) + 10, top + kBarHeight / 2 + 4, kTextSize, "start",
             std::string(texts_.rest) + " " + std::to_string(whole.rest));
        writeLabels(row);
        xml_.end();
    }

    // The loss of one cut between two pieces, labelled where its size fits into it.
    void writeLoss(double left, double right, double top) {
        // A strip that is too narrow grows equally on both sides: a gap of 0.4 becomes 1 wide and
        // starts 0.3 further left, so its centre stays on the cut.
        const double width = std::max(right - left, kMinLossWidth);
        rect(left - (width - (right - left)) / 2, top, width, kBarHeight, kLossFill);
        const std::string label = std::to_string(job_.lossPerCut);
        // The extra 4 leaves 2 on each side of the number; a narrower strip stays without a label.
        if (estimatedTextWidth(label, kLaneFontSize) + 4 <= width) {
            xml_.start("text");
            xml_.attribute("x", (left + right) / 2);
            xml_.attribute("y", top + kBarHeight / 2 + kLaneFontSize * 0.35);
            xml_.attribute("font-size", kLaneFontSize);
            xml_.attribute("text-anchor", "middle");
            xml_.attribute("fill", "#ffffff");
            xml_.text(label);
            xml_.end();
        }
    }

    void writeLabels(const Row& row) {
        for (const InsideLabel& label : row.labels.inside) {
            const PieceBox& box = row.boxes[label.box];
            // The y of SVG text is its baseline, so about a third of the font size is added to
            // centre the digits in the bar.
            text((box.left + box.right) / 2, row.top + kBarHeight / 2 + label.fontSize * 0.35,
                 label.fontSize, "middle", box.label);
        }
        const double barBottom = row.top + kBarHeight;
        const double laneTop = barBottom + kLeaderHeight;
        // Each lane label gets a line under the boxes it spans and a leader from the middle of
        // that span to the middle of its text.
        for (const LaneLabel& label : row.labels.laneLabels) {
            const double width = estimatedTextWidth(label.text, kLaneFontSize);
            const double middle = (label.spanLeft + label.spanRight) / 2;
            line(label.spanLeft, barBottom + 2, label.spanRight, barBottom + 2);
            line(middle, barBottom + 2, label.x + width / 2,
                 laneTop + kLaneHeight * label.lane + 2);
        }
        // Lane labels on white over every line, so that no line crosses a label.
        for (const LaneLabel& label : row.labels.laneLabels) {
            const double y = laneTop + kLaneHeight * label.lane;
            rect(label.x - 1, y + 1, estimatedTextWidth(label.text, kLaneFontSize) + 2,
                 kLaneHeight - 2, "#ffffff");
            text(label.x, y + kLaneHeight - 3, kLaneFontSize, "start", label.text);
        }
    }

    void line(double x1, double y1, double x2, double y2) {
        xml_.start("line");
        xml_.attribute("x1", x1);
        xml_.attribute("y1", y1);
        xml_.attribute("x2", x2);
        xml_.attribute("y2", y2);
        xml_.attribute("stroke", "#666666");
        xml_.attribute("stroke-width", 0.6);
        xml_.end();
    }

    const JobOutput& job_;
    const DiagramTexts& texts_;
    const std::vector<WholeOutput> wholes_;
    // Pixels per unit of the job's sizes; the constructor replaces the 1.
    double scale_ = 1;
    XmlWriter xml_;
};

}  // namespace

std::string svgDiagram(const JobOutput& job, const PlanOutput& plan, bool english) {
    return Diagram(job, plan, english).write();
}

}  // namespace spaltwerk::tools
