/*
 * Translates a cut list and its plan into a DiagramModel of lengths, fills and finished label
 * strings. The constructor prepares one label per part type; model() then composes the headline
 * texts, takes the key from legend() and turns each bar into a drawing with wholeOf(), which looks
 * the labels up by part index. The class holds references to the list, plan and figures, so it
 * must not outlive them; cutPlanDiagram uses it within a single call. Stock and part indices are
 * used without a bounds check.
 */
#include "cut_plan_diagram.h"

#include "cut_plan_words.h"
#include "diagram_layout.h"
#include "diagram_texts.h"
#include "piece_labels.h"
#include "single_line.h"
#include "text_measure.h"
#include "xml_writer.h"

namespace spaltwerk::formats {

namespace {

using engine::CutList;

// A name or the text line as the diagram shows it: on one line, in characters XML can hold.
std::string shownText(std::string_view text) {
    return xmlText(singleLine(text));
}

double unitsOf(engine::Decimal value) {
    // The cast makes the division a floating-point one, so fractions of a unit survive. The result
    // serves for drawing only; printed figures are made from the Decimal itself by decimalText.
    return static_cast<double>(value.thousandths) / engine::Decimal::kScale;
}

class CutPlanDiagram {
  public:
    CutPlanDiagram(const CutList& cutList, const engine::CutPlan& plan,
                   const CutPlanFigures& figures, bool english)
        : cutList_(cutList),
          plan_(plan),
          figures_(figures),
          english_(english),
          texts_(diagramTexts(english)),
          words_(cutPlanWords(english)) {
        // Once a part type: a plan may hold a million pieces of a few types.
        for (const engine::PartType& part : cutList.parts) {
            // A type without a name falls back to its size, which is not shortened, whereas a name
            // is cut to the width allowed.
            pieceLabels_.push_back(
                part.name.empty()
                    ? decimalText(part.size)
                    : fittedText(shownText(part.name), kLaneFontSize, kMaxPieceLabelWidth));
        }
    }

    DiagramModel model() const {
        DiagramModel model;
        const engine::CutPlanTotals totals = engine::totalsOf(cutList_, plan_);
        const std::string bars = barsCount(words_, static_cast<std::int64_t>(plan_.wholes.size()));
        const std::string cost = std::string(words_.cost) + " " + decimalText(totals.cost);
        const std::string facts = cutListFacts(cutList_, words_);
        // A text of nothing but blanks, tabs and line ends counts as none, so that no colon or
        // full stop is left dangling.
        const bool hasText = cutList_.text.find_first_not_of(" \t\r\n") != std::string::npos;
        model.summary = std::string(texts_.cuttingPlan) + ": " + bars + ", " + facts + ", " + cost;
        model.title = std::string(texts_.cuttingPlan);
        if (hasText) {
            // Font size 1 with a width of 2000 caps the text in the summary, while the title below
            // takes it at full length.
            model.summary += ". " + fittedText(shownText(cutList_.text), 1, 2000);
            model.title += ": " + shownText(cutList_.text);
        }
        model.subtitle = capitalised(facts) + "; " + bars + ", " + cost + ", " +
                         boundText(words_, totals.cost, figures_);
        model.legendTitle = texts_.parts;
        model.legend = legend();
        model.lossPerCut = unitsOf(cutList_.lossPerCut);
        model.lossLabel = decimalText(cutList_.lossPerCut);
        model.wholeWord = capitalised(std::string(words_.bar));
        model.to = texts_.to;
        model.sameWholes = texts_.sameWholes;
        for (const engine::CutWhole& whole : plan_.wholes) {
            model.wholes.push_back(wholeOf(whole));
        }
        return model;
    }

  private:
    // The part types to cut, then what the other areas of a bar mean.
    std::vector<LegendEntry> legend() const {
        std::vector<LegendEntry> entries;
        for (std::size_t p = 0; p < cutList_.parts.size(); ++p) {
            const engine::PartType& part = cutList_.parts[p];
            // A type with count 0 gets no entry, but p still advances, so partFill(p) gives later
            // types the same fill that wholeOf gives their pieces.
            if (part.count == 0) {
                continue;
            }
            // A long name is cut here rather than the whole entry, so that its figures stay.
            const std::string figures = decimalText(part.size) + ", " + std::string(texts_.count) +
                                        " " + std::to_string(part.count);
            // The name may take what is left of the legend's width once the colon, the blank and
            // the figures have had their share.
            const std::string name =
                part.name.empty()
                    ? std::string()
                    : fittedText(shownText(part.name), kTextSize,
                                 kLegendTextWidth - estimatedTextWidth(": " + figures, kTextSize)) +
                          ": ";
            entries.push_back({partFill(p), name + figures});
        }
        // Trim and cut loss are listed only above zero, and the remnant only when the list sets a
        // length for it. Waste closes the legend in any case.
        if (cutList_.trim.thousandths > 0) {
            entries.push_back({kTrimFill, capitalised(std::string(words_.trim)) + " " +
                                              decimalText(cutList_.trim)});
        }
        if (cutList_.lossPerCut.thousandths > 0) {
            entries.push_back(
                {kLossFill, std::string(texts_.cutLoss) + " " + decimalText(cutList_.lossPerCut)});
        }
        if (cutList_.remnant) {
            entries.push_back({kRemnantFill, capitalised(std::string(words_.remnant)) + " (" +
                                                 std::string(words_.from) + " " +
                                                 decimalText(*cutList_.remnant) + ")"});
        }
        entries.push_back({kRestFill, capitalised(std::string(words_.waste))});
        return entries;
    }

    DiagramWhole wholeOf(const engine::CutWhole& whole) const {
        const engine::StockType& stock = cutList_.stock[whole.stock];
        const engine::WholeUse use = engine::wholeUseOf(cutList_, whole);
        DiagramWhole drawn;
        drawn.stock = whole.stock;
        drawn.stockLabel = shownText(stockHeading(cutList_, whole.stock, english_));
        drawn.length = unitsOf(stock.size);
        drawn.trim = unitsOf(cutList_.trim);
        drawn.remnant = unitsOf(use.remnant);
        drawn.restLabel = capitalised(leftoverText(words_, use));
        drawn.description = drawn.stockLabel + ":";
        for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
            const std::size_t part = whole.pieces[i];
            const engine::PartType& type = cutList_.parts[part];
            // Fill and label both go by part type index, so equal pieces look alike in all bars
            // and match the legend.
            drawn.pieces.push_back({unitsOf(type.size), partFill(part), pieceLabels_[part]});
            drawn.description += (i == 0 ? " " : ", ") + decimalText(type.size);
            // The label of an unnamed type is its length, which the description has just given:
            // such a piece of 600 reads "600", not "600 600".
            if (!type.name.empty()) {
                drawn.description += " " + pieceLabels_[part];
            }
        }
        drawn.description += "; " + drawn.restLabel;
        return drawn;
    }

    const CutList& cutList_;
    const engine::CutPlan& plan_;
    const CutPlanFigures& figures_;
    bool english_;
    const DiagramTexts& texts_;
    const CutPlanWords& words_;
    std::vector<std::string> pieceLabels_;  // by part type
};

}  // namespace

DiagramModel cutPlanDiagram(const CutList& cutList, const engine::CutPlan& plan,
                            const CutPlanFigures& figures, bool english) {
    return CutPlanDiagram(cutList, plan, figures, english).model();
}

}  // namespace spaltwerk::formats
