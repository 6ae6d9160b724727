/*
 * Draws a plan as an SVG picture: a heading, a legend of the parts and rows of bars to scale, each
 * row standing for a run of equal wholes and drawn from the first of them. layoutDiagram settles
 * the positions when a Diagram is built; write() then turns them into elements, its helpers
 * appending to the one xml_. SVG paints in document order, so what is written later covers what
 * came before, and the order of calls decides what stays visible.
 */
#include <spaltwerk/formats/svg_writer.h>

#include <algorithm>

#include <spaltwerk/engine/job_fields.h>

#include "diagram_layout.h"
#include "diagram_texts.h"
#include "text_measure.h"
#include "xml_writer.h"

namespace spaltwerk::formats {

namespace {

constexpr double kMinLossWidth = 1;  // a cut stays visible however small its loss

class Diagram {
  public:
    // layoutDiagram is given texts_, so texts_ must stay declared before layout_. job and the
    // plan's wholes are held by reference and have to outlive the Diagram.
    Diagram(const JobOutput& job, const engine::Plan& plan, bool english)
        : job_(job),
          texts_(diagramTexts(english)),
          wholes_(plan.wholes),
          layout_(layoutDiagram(job, plan, texts_)) {}

    // To be called once, since xml_ is a member and gathers the whole document.
    std::string write() {
        xml_.start("svg");
        xml_.attribute("xmlns", "http://www.w3.org/2000/svg");
        xml_.attribute("version", "1.1");
        xml_.attribute("width", kDiagramWidth);
        xml_.attribute("height", layout_.height);
        xml_.attribute("viewBox",
                       "0 0 " + coordinate(kDiagramWidth) + " " + coordinate(layout_.height));
        xml_.attribute("font-family", "sans-serif");
        element("title", summary());
        writeDefinitions();
        // Painted before everything else that is visible, or it would cover it; without it the
        // picture would have a transparent background.
        rect(0, 0, kDiagramWidth, layout_.height, "#ffffff");
        writeHeading();
        writeLegend();
        for (const DiagramRow& row : layout_.rows) {
            writeRow(row);
        }
        return xml_.finish();
    }

  private:
    std::string summary() const {
        std::string text = std::string(texts_.cuttingPlan) + ": " +
                           wholesCount(texts_, wholes_.size()) + ", " + facts();
        if (hasText()) {
            // At font size 1 the width of 2000 only bounds how long the text may get; it is no
            // measure on the page.
            text += ". " + fittedText(xmlText(job_.text), 1, 2000);
        }
        return text;
    }

    std::string facts() const {
        return std::string(texts_.wholeSize) + " " + std::to_string(job_.wholeSize) + ", " +
               std::string(texts_.lossPerCut) + " " + std::to_string(job_.lossPerCut);
    }

    // A text of nothing but blanks counts as none, so it adds no separator to the heading or the
    // summary.
    bool hasText() const { return job_.text.find_first_not_of(' ') != std::string::npos; }

    void element(const char* name, std::string_view content) {
        xml_.start(name);
        xml_.text(content);
        xml_.end();
    }

    // y is the baseline of the text, not its top, which is why callers add an offset to the top of
    // the place they write in.
    void text(double x, double y, double size, std::string_view anchor, std::string_view content) {
        xml_.start("text");
        xml_.attribute("x", x);
        xml_.attribute("y", y);
        xml_.attribute("font-size", size);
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
        // Without a stroke both attributes are left out, and SVG then draws no outline.
        if (!stroke.empty()) {
            xml_.attribute("stroke", stroke);
            xml_.attribute("stroke-width", strokeWidth);
        }
        xml_.end();
    }

    // A white tile of 6 by 6 with a grey stripe 2 wide, turned by 45 degrees, makes the hatching.
    // userSpaceOnUse keeps the tile at that size in every shape; by default its size would be
    // taken relative to the shape it fills.
    void writeDefinitions() {
        xml_.start("defs");
        xml_.start("pattern");
        xml_.attribute("id", "rest-hatch");
        xml_.attribute("patternUnits", "userSpaceOnUse");
        xml_.attribute("width", 6.0);
        xml_.attribute("height", 6.0);
        xml_.attribute("patternTransform", "rotate(45)");
        rect(0, 0, 6, 6, "#ffffff");
        rect(0, 0, 2, 6, "#9a9a9a");
        xml_.end();
        xml_.end();
    }

    void writeHeading() {
        const double width = kDiagramWidth - 2 * kMargin;
        std::string title(texts_.cuttingPlan);
        if (hasText()) {
            title += ": " + xmlText(job_.text);
        }
        text(kMargin, kMargin + kTitleSize, kTitleSize, "start",
             fittedText(title, kTitleSize, width));
        text(kMargin, kMargin + kTitleSize + 10 + kSubtitleSize, kSubtitleSize, "start",
             facts() + ", " + wholesCount(texts_, wholes_.size()));
    }

    void writeLegend() {
        xml_.start("g");
        element("title", texts_.parts);
        text(kMargin, kLegendTop + kTextSize, kTextSize, "start", texts_.parts);
        for (std::size_t i = 0; i < layout_.legend.size(); ++i) {
            // The entries fill the rows from left to right, and the + 1 leaves the top row to the
            // legend's heading. With 3 columns, i = 4 stands in column 1 (the second) of row 4 / 3
            // + 1 = 2.
            const std::size_t column = i % layout_.legendColumns;
            const double x = kMargin + layout_.legendEntryWidth * static_cast<double>(column);
            const double y =
                kLegendTop + kLegendRow * static_cast<double>(i / layout_.legendColumns + 1);
            rect(x, y, kSwatch, kSwatch, layout_.legend[i].fill, "#333333", 0.5);
            text(x + kSwatch + 6, y + kSwatch - 2, kTextSize, "start", layout_.legend[i].text);
        }
        xml_.end();
    }

    // Turns indexes into numbers from 1: first 2 and count 4 give "3–6  × 4", a single whole just
    // its number.
    std::string runNumbers(const WholeRun& run) const {
        std::string numbers = std::to_string(run.first + 1);
        if (run.count > 1) {
            numbers += "\xE2\x80\x93" + std::to_string(run.first + run.count) + "  \xC3\x97 " +
                       std::to_string(run.count);
        }
        return numbers;
    }

    // Becomes the title of the row's group, which viewers can show as a tooltip. It gives the size
    // of every piece of the first whole, whatever labels the drawing has room for.
    std::string runDescription(const DiagramRow& row) const {
        const engine::PlannedWhole& whole = wholes_[row.run.first];
        std::string text = std::string(texts_.whole) + " " + std::to_string(row.run.first + 1);
        if (row.run.count > 1) {
            // Appended piece by piece: a literal joined to a temporary string trips GCC 12's
            // false -Wrestrict in Release builds (GCC bug 105329).
            text.append(" ").append(texts_.to).append(" ");
            text.append(std::to_string(row.run.first + row.run.count)).append(" (");
            text.append(std::to_string(row.run.count)).append(" ").append(texts_.sameWholes);
            text.append(")");
        }
        text += ":";
        for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
            const engine::PlannedPiece& piece = whole.pieces[i];
            text += (i == 0 ? " " : ", ") + std::to_string(piece.size);
            if (piece.field != engine::kNoField) {
                text += " (" + engine::sizeFieldName(piece.field) + ")";
            }
        }
        return text + "; " + std::string(texts_.sum) + " " + std::to_string(whole.sizes()) + ", " +
               std::string(texts_.rest) + " " + std::to_string(whole.rest);
    }

    void writeRow(const DiagramRow& row) {
        const engine::PlannedWhole& whole = wholes_[row.run.first];
        const double top = row.top;
        // Where the whole ends by its size, whatever the boxes take up: a size of 1000 at scale
        // 0.5 ends 500 to the right of kBarLeft.
        const double wholeRight = kBarLeft + static_cast<double>(job_.wholeSize) * layout_.scale;
        xml_.start("g");
        element("title", runDescription(row));
        text(kBarLeft - 10, top + kBarHeight / 2 + 4, kTextSize, "end", runNumbers(row.run));
        // Boxes and pieces are matched by index, so the layout must keep one box a piece, in the
        // plan's order.
        for (std::size_t i = 0; i < row.boxes.size(); ++i) {
            const PieceBox& box = row.boxes[i];
            rect(box.left, top, box.right - box.left, kBarHeight,
                 colourOf(job_, whole.pieces[i].field), "#333333", 0.5);
            // A loss is drawn only between two boxes; the space after the last box is filled as
            // rest below.
            if (i + 1 < row.boxes.size() && job_.lossPerCut > 0) {
                writeLoss(box.right, row.boxes[i + 1].left, top);
            }
        }
        const double drawnEnd = row.boxes.empty() ? kBarLeft : row.boxes.back().right;
        if (wholeRight > drawnEnd) {
            rect(drawnEnd, top, wholeRight - drawnEnd, kBarHeight, kRestFill);
        }
        // The outline comes after the fills so that they don't paint over its inner half, and its
        // own fill of none lets them show.
        rect(kBarLeft, top, wholeRight - kBarLeft, kBarHeight, "none", "#000000", 1);
        // Starts to the right of whichever reaches further, the whole or its last box, so that it
        // overlaps neither.
        text(std::max(wholeRight, drawnEnd) + 10, top + kBarHeight / 2 + 4, kTextSize, "start",
             std::string(texts_.rest) + " " + std::to_string(whole.rest));
        writeLabels(row);
        xml_.end();
    }

    // The loss of one cut between two pieces, labelled where its size fits into it.
    void writeLoss(double left, double right, double top) {
        // A gap narrower than the minimum is widened evenly about its middle: a gap of 0.4 becomes
        // a rectangle 1 wide that starts 0.3 to the left of the gap.
        const double width = std::max(right - left, kMinLossWidth);
        rect(left - (width - (right - left)) / 2, top, width, kBarHeight, kLossFill);
        const std::string label = std::to_string(job_.lossPerCut);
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

    // Inside labels are centred in their boxes; 0.35 of the font size moves the baseline down so
    // that the text looks centred in height as well. The other labels go into lanes under the bar,
    // each tied to its place by a line along its span and a leader from the middle of that span to
    // the middle of the label.
    void writeLabels(const DiagramRow& row) {
        for (const InsideLabel& label : row.labels.inside) {
            const PieceBox& box = row.boxes[label.box];
            text((box.left + box.right) / 2, row.top + kBarHeight / 2 + label.fontSize * 0.35,
                 label.fontSize, "middle", box.label);
        }
        const double barBottom = row.top + kBarHeight;
        const double laneTop = barBottom + kLeaderHeight;
        for (const LaneLabel& label : row.labels.laneLabels) {
            const double width = estimatedTextWidth(label.text, kLaneFontSize);
            const double middle = (label.spanLeft + label.spanRight) / 2;
            line(label.spanLeft, barBottom + 2, label.spanRight, barBottom + 2);
            // The leader ends 2 units into the lane, while the white rectangle drawn later starts
            // at 1, so the rectangle covers its tip.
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
    const std::vector<engine::PlannedWhole>& wholes_;
    const DiagramLayout layout_;
    XmlWriter xml_;
};

}  // namespace

// The Diagram lives only for this call, so its references to job and plan stay valid.
std::string svgDiagram(const JobOutput& job, const engine::Plan& plan, bool english) {
    return Diagram(job, plan, english).write();
}

}  // namespace spaltwerk::formats
