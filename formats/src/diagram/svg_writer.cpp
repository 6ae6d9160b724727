/*
 * Writes a diagram as an SVG document, and tells where a printout of it may be cut. Both kinds of
 * plan are first turned into the same model, so that one writer serves them. The writer lays the
 * model out once and then emits background, headings, legend and rows in that order, which matters
 * because SVG paints later elements over earlier ones. The break functions build the same model
 * and layout without drawing, so their heights are those of the drawing in the same language.
 */
#include <spaltwerk/formats/svg_writer.h>

#include <algorithm>
#include <utility>

#include "diagram/cut_plan_diagram.h"
#include "diagram/diagram_layout.h"
#include "diagram/text_measure.h"
#include "diagram/window_diagram.h"
#include "diagram/xml_writer.h"

namespace spaltwerk::formats {

namespace {

constexpr double kMinLossWidth = 1;  // a cut stays visible however small its loss
constexpr double kLabelGap = 10;     // between a bar and the texts beside it

// One object writes one document: write() fills xml_ from top to bottom and finishes it. Each
// start() has to be matched by an end() before the next sibling begins, or elements would nest.
class DiagramSvg {
  public:
    // The layout is computed from model_, not from the parameter, which has been moved from by
    // then.
    explicit DiagramSvg(DiagramModel model)
        : model_(std::move(model)), layout_(layoutDiagram(model_)) {}

    std::string write() {
        xml_.start("svg");
        xml_.attribute("xmlns", "http://www.w3.org/2000/svg");
        xml_.attribute("version", "1.1");
        xml_.attribute("width", kDiagramWidth);
        xml_.attribute("height", layout_.height);
        xml_.attribute("viewBox",
                       "0 0 " + coordinate(kDiagramWidth) + " " + coordinate(layout_.height));
        xml_.attribute("font-family", "sans-serif");
        // A title names the element it stands in, and browsers show it as a tooltip. This one is
        // for the whole document; the legend and each bar have their own.
        element("title", model_.summary);
        writeDefinitions();
        // Painted first, so that it lies behind everything else.
        rect(0, 0, kDiagramWidth, layout_.height, "#ffffff");
        writeHeading();
        writeLegend();
        for (const DiagramRow& row : layout_.rows) {
            writeRow(row);
        }
        return xml_.finish();
    }

  private:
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
        // "start" is SVG's default and is left out.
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
        // Without a stroke colour SVG draws no outline, so areas such as trim and losses need no
        // further attributes.
        if (!stroke.empty()) {
            xml_.attribute("stroke", stroke);
            xml_.attribute("stroke-width", strokeWidth);
        }
        xml_.end();
    }

    // A hatch of stripes across a background, for what is left of a bar.
    void hatch(const char* id, std::string_view background, std::string_view stripe,
               const char* angle) {
        // The tile is measured in the drawing's own units, so stripes stay 2 wide in every 6
        // however long the area is.
        xml_.start("pattern");
        xml_.attribute("id", id);
        xml_.attribute("patternUnits", "userSpaceOnUse");
        xml_.attribute("width", 6.0);
        xml_.attribute("height", 6.0);
        xml_.attribute("patternTransform", angle);
        rect(0, 0, 6, 6, background);
        rect(0, 0, 2, 6, stripe);
        xml_.end();
    }

    void writeDefinitions() {
        xml_.start("defs");
        // The ids must match the url(#...) values of kRestFill and kRemnantFill.
        hatch("rest-hatch", "#ffffff", "#9a9a9a", "rotate(45)");
        // Defined only where the legend lists it, so a model with remnants on its bars needs that
        // legend entry for their fill to resolve.
        const bool remnants =
            std::any_of(model_.legend.begin(), model_.legend.end(),
                        [](const LegendEntry& entry) { return entry.fill == kRemnantFill; });
        if (remnants) {
            hatch("remnant-hatch", "#dff2df", "#4a9a4a", "rotate(-45)");
        }
        xml_.end();
    }

    // The baselines come to 38 and 61, above the legend's top at 76. Both texts are cut to the
    // width between the margins.
    void writeHeading() {
        const double width = kDiagramWidth - 2 * kMargin;
        text(kMargin, kMargin + kTitleSize, kTitleSize, "start",
             fittedText(model_.title, kTitleSize, width));
        text(kMargin, kMargin + kTitleSize + 10 + kSubtitleSize, kSubtitleSize, "start",
             fittedText(model_.subtitle, kSubtitleSize, width));
    }

    void writeLegend() {
        xml_.start("g");
        element("title", model_.legendTitle);
        text(kMargin, kLegendTop + kTextSize, kTextSize, "start", model_.legendTitle);
        for (std::size_t i = 0; i < layout_.legend.size(); ++i) {
            // Entries fill a row before the next one starts. With 3 columns, entry 4 goes to
            // column 1 of the second row, below the legend's title.
            const std::size_t column = i % layout_.legendColumns;
            const double x = kMargin + layout_.legendEntryWidth * static_cast<double>(column);
            const double y =
                kLegendTop + kLegendRow * static_cast<double>(i / layout_.legendColumns + 1);
            rect(x, y, kSwatch, kSwatch, layout_.legend[i].fill, "#333333", 0.5);
            text(x + kSwatch + 6, y + kSwatch - 2, kTextSize, "start", layout_.legend[i].text);
        }
        xml_.end();
    }

    // Counts from 1 where the model counts from 0: a run of 5 from index 2 reads "3–7  × 5", a
    // single whole there just "3".
    std::string runNumbers(const WholeRun& run) const {
        std::string numbers = std::to_string(run.first + 1);
        if (run.count > 1) {
            numbers += "\xE2\x80\x93" + std::to_string(run.first + run.count) + "  \xC3\x97 " +
                       std::to_string(run.count);
        }
        return numbers;
    }

    // The same run in words, as in "Bar 3 to 7 (5 alike): ...". The first whole's description
    // speaks for the run, as its wholes are equal.
    std::string runDescription(const WholeRun& run) const {
        std::string text = model_.wholeWord + " " + std::to_string(run.first + 1);
        if (run.count > 1) {
            // Appended piece by piece: a literal joined to a temporary string trips GCC 12's
            // false -Wrestrict in Release builds (GCC bug 105329).
            text.append(" ").append(model_.to).append(" ");
            text.append(std::to_string(run.first + run.count)).append(" (");
            text.append(std::to_string(run.count)).append(" ").append(model_.sameWholes);
            text.append(")");
        }
        return text.append(": ").append(model_.wholes[run.first].description);
    }

    // The whole's numbers, and under them its stock type's label where it has one.
    void writeRunLabel(const DiagramRow& row, const DiagramWhole& whole) {
        // Texts end here, at 140, which leaves the stock label 120 up to the margin.
        const double right = kBarLeft - kLabelGap;
        if (whole.stockLabel.empty()) {
            text(right, row.top + kBarHeight / 2 + 4, kTextSize, "end", runNumbers(row.run));
            return;
        }
        text(right, row.top + kTextSize, kTextSize, "end", runNumbers(row.run));
        text(right, row.top + kBarHeight - 4, kStockLabelSize, "end",
             fittedText(whole.stockLabel, kStockLabelSize, right - kMargin));
    }

    // Draws the areas from left to right, then the outline and the labels over them. Everything
    // but a group's heading goes into one element with the bar's title.
    void writeRow(const DiagramRow& row) {
        const DiagramWhole& whole = model_.wholes[row.run.first];
        const double top = row.top;
        const double scale = layout_.scale;
        const double wholeRight = kBarLeft + whole.length * scale;
        if (const auto heading = model_.headings.find(row.run.first);
            heading != model_.headings.end()) {
            // Written before the bar's group opens, because the heading belongs to all wholes
            // below it and not to this bar's title.
            text(kMargin, row.headingTop + kHeadingSize + 2, kHeadingSize, "start",
                 fittedText(heading->second, kHeadingSize, kDiagramWidth - 2 * kMargin));
        }
        xml_.start("g");
        element("title", runDescription(row.run));
        writeRunLabel(row, whole);
        if (whole.trim > 0) {
            rect(kBarLeft, top, whole.trim * scale, kBarHeight, kTrimFill);
        }
        // The layout made one box per piece in the same order, so the index serves both.
        for (std::size_t i = 0; i < row.boxes.size(); ++i) {
            const PieceBox& box = row.boxes[i];
            rect(box.left, top, box.right - box.left, kBarHeight, whole.pieces[i].fill, "#333333",
                 0.5);
            if (i + 1 < row.boxes.size() && whole.lossPerCut > 0) {
                writeLoss(box.right, row.boxes[i + 1].left, top, whole.lossLabel);
            }
        }
        // The right end of the last piece; what follows it on the bar starts here.
        const double drawnEnd = row.boxes.empty() ? kBarLeft : row.boxes.back().right;
        if (whole.remnant > 0) {
            // The remnant at the end, cut off by one more cut.
            const double remnantLeft = wholeRight - whole.remnant * scale;
            // The remnant is measured back from the bar's right end, and the stretch between the
            // last piece and it is drawn as this cut.
            if (whole.lossPerCut > 0) {
                writeLoss(drawnEnd, remnantLeft, top, whole.lossLabel);
            }
            rect(remnantLeft, top, wholeRight - remnantLeft, kBarHeight, kRemnantFill);
        } else if (wholeRight > drawnEnd) {
            // No waste is drawn where the pieces reach the outline or go beyond it.
            rect(drawnEnd, top, wholeRight - drawnEnd, kBarHeight, kRestFill);
        }
        // Has no fill, so that it frames the areas already drawn instead of covering them.
        rect(kBarLeft, top, wholeRight - kBarLeft, kBarHeight, "none", "#000000", 1);
        // Starts after whichever reaches further, the outline or the pieces. The longest bar ends
        // at 1010, which leaves its label 160 up to the margin.
        const double labelLeft = std::max(wholeRight, drawnEnd) + kLabelGap;
        text(labelLeft, top + kBarHeight / 2 + 4, kTextSize, "start",
             fittedText(whole.restLabel, kTextSize, kDiagramWidth - kMargin - labelLeft));
        writeLabels(row);
        xml_.end();
    }

    // The loss of one cut, labelled where its size fits into it.
    void writeLoss(double left, double right, double top, std::string_view lossLabel) {
        // A loss too thin to see is widened equally to both sides: one from 500 to 500.4 is drawn
        // from 499.7 to 500.7.
        const double width = std::max(right - left, kMinLossWidth);
        rect(left - (width - (right - left)) / 2, top, width, kBarHeight, kLossFill);
        if (estimatedTextWidth(lossLabel, kLaneFontSize) + 4 <= width) {
            // Written out here because text() sets no fill and would give black on the dark loss.
            xml_.start("text");
            xml_.attribute("x", (left + right) / 2);
            xml_.attribute("y", top + kBarHeight / 2 + kLaneFontSize * 0.35);
            xml_.attribute("font-size", kLaneFontSize);
            xml_.attribute("text-anchor", "middle");
            xml_.attribute("fill", "#ffffff");
            xml_.text(lossLabel);
            xml_.end();
        }
    }

    void writeLabels(const DiagramRow& row) {
        for (const InsideLabel& label : row.labels.inside) {
            const PieceBox& box = row.boxes[label.box];
            // Text is placed by its baseline, and about a third of the font size below the middle
            // makes it look centred in the bar.
            text((box.left + box.right) / 2, row.top + kBarHeight / 2 + label.fontSize * 0.35,
                 label.fontSize, "middle", box.label);
        }
        const double barBottom = row.top + kBarHeight;
        const double laneTop = barBottom + kLeaderHeight;
        for (const LaneLabel& label : row.labels.laneLabels) {
            // Has to use the same estimate and font size as placeLabels(), or the line would miss
            // the middle of the label.
            const double width = estimatedTextWidth(label.text, kLaneFontSize);
            const double middle = (label.spanLeft + label.spanRight) / 2;
            // A line under the bar marks the boxes the label stands for, and a second one leads
            // from its middle down to the label, which may have been shifted sideways to find
            // room.
            line(label.spanLeft, barBottom + 2, label.spanRight, barBottom + 2);
            line(middle, barBottom + 2, label.x + width / 2,
                 laneTop + kLaneHeight * label.lane + 2);
        }
        // Lane labels on white over every line, so that no line crosses a label.
        for (const LaneLabel& label : row.labels.laneLabels) {
            // Must stay a second loop: drawn together with the lines, a label could be crossed by
            // the line of a later one.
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

    // Declared before layout_, since members are initialised in this order and the layout reads
    // the model.
    const DiagramModel model_;
    const DiagramLayout layout_;
    XmlWriter xml_;
};

}  // namespace

std::string svgDiagram(const JobOutput& job, const engine::Plan& plan, bool english) {
    return DiagramSvg(windowDiagram(job, plan, diagramTexts(english))).write();
}

std::string cutPlanSvg(const engine::CheckedCutPlan& plan, bool english) {
    return DiagramSvg(cutPlanDiagram(plan, english)).write();
}

// The language matters even for heights: other words change the legend's column width, thus its
// rows and where the first bar begins. Pass the flag the drawing was made with.
std::vector<double> diagramBreaks(const JobOutput& job, const engine::Plan& plan, bool english) {
    return rowBreaks(layoutDiagram(windowDiagram(job, plan, diagramTexts(english))));
}

// Has to build its model as cutPlanSvg() does, or the cuts would run through bars.
std::vector<double> diagramBreaks(const engine::CheckedCutPlan& plan, bool english) {
    return rowBreaks(layoutDiagram(cutPlanDiagram(plan, english)));
}

}  // namespace spaltwerk::formats
