/*
 * Turns a checked cut plan into the model the diagram is laid out and drawn from: texts, fills and
 * lengths. The constructor gathers the words of the chosen language and one label per part type;
 * model() then composes the headings, has legend() explain the fills, and walks the plan's wholes
 * in order, turning each into a bar with wholeOf(). Parts, stock and materials are referred to by
 * index, which gives a part type the same fill in the legend as on the bars. Lengths become
 * doubles for drawing, while the figures in the texts are written from the decimals.
 */
#include "diagram/cut_plan_diagram.h"

#include <algorithm>
#include <optional>

#include "plan/cut_plan_words.h"
#include "diagram/diagram_layout.h"
#include "diagram/diagram_texts.h"
#include "diagram/piece_labels.h"
#include "plan/single_line.h"
#include "diagram/text_measure.h"
#include "diagram/xml_writer.h"

namespace spaltwerk::formats {

namespace {

using engine::CutList;

// A name or the text line as the diagram shows it: on one line, in characters XML can hold.
std::string shownText(std::string_view text) {
    return xmlText(singleLine(text));
}

// Casts before it divides, so that fractions of a unit survive. For drawn lengths only; texts take
// the decimal itself through decimalText().
double unitsOf(engine::Decimal value) {
    return static_cast<double>(value.thousandths) / engine::Decimal::kScale;
}

// Built for a single call of model(). It holds references into the checked plan, which must
// outlive it.
class CutPlanDiagram {
  public:
    CutPlanDiagram(const engine::CheckedCutPlan& plan, bool english)
        : checked_(plan.cutList()),
          cutList_(plan.cutList().cutList()),
          plan_(plan.plan()),
          figures_(plan.figures()),
          english_(english),
          grouped_(byMaterial(checked_)),
          texts_(diagramTexts(english)),
          words_(cutPlanWords(english)) {
        // Once a part type: a plan may hold a million pieces of a few types.
        for (const engine::PartType& part : cutList_.parts) {
            // One label for every part type, even one with a count of 0, because wholeOf() looks
            // labels up by the type's index. Names are cut at the lanes' font size, so that a
            // label which has to go below its bar fits a lane.
            pieceLabels_.push_back(
                part.name.empty()
                    ? decimalText(part.size)
                    : fittedText(shownText(part.name), kLaneFontSize, kMaxPieceLabelWidth));
        }
    }

    DiagramModel model() const {
        DiagramModel model;
        const engine::CutPlanTotals totals = engine::totalsOf(checked_, plan_);
        const std::string bars = barsCount(words_, static_cast<std::int64_t>(plan_.wholes.size()));
        const std::string cost = std::string(words_.cost) + " " + decimalText(totals.cost);
        const std::string facts = cutListFacts(cutList_, words_);
        model.summary = std::string(texts_.cuttingPlan) + ": " + bars + ", " + facts + ", " + cost;
        model.title = std::string(texts_.cuttingPlan);
        if (hasTextLine(cutList_)) {
            // At font size 1 the room of 2000 is 2000 times the font size, which bounds the
            // summary whatever size it is shown in. The title below keeps the full text; the
            // writer cuts it to the sheet.
            model.summary += ". " + fittedText(shownText(cutList_.text), 1, 2000);
            model.title += ": " + shownText(cutList_.text);
        }
        model.subtitle = capitalised(facts) + "; " + bars + ", " + cost + ", " +
                         boundText(words_, figures_);
        model.legendTitle = texts_.parts;
        model.legend = legend();
        model.wholeWord = capitalised(std::string(words_.bar));
        model.to = texts_.to;
        model.sameWholes = texts_.sameWholes;
        // Empty before the first whole, so that a grouped plan gets a heading there too, even for
        // material 0.
        std::optional<std::size_t> material;
        for (const engine::CutWhole& whole : plan_.wholes) {
            model.wholes.push_back(wholeOf(whole));
            const std::size_t next = checked_.materialOfStock(whole.stock);
            // A heading goes wherever the material changes from one whole to the next, under the
            // index of the whole just added. Wholes of materials 0, 0, 1 give headings at 0 and 2.
            if (grouped_ && material != next) {
                model.headings.emplace(model.wholes.size() - 1,
                                       shownText(materialHeading(checked_, next, words_)));
            }
            material = next;
        }
        return model;
    }

  private:
    // The part types to cut, then what the other areas of a bar mean.
    std::vector<LegendEntry> legend() const {
        std::vector<LegendEntry> entries;
        for (std::size_t p = 0; p < cutList_.parts.size(); ++p) {
            const engine::PartType& part = cutList_.parts[p];
            // Skipped types still use up their index, so the fills of the others stay those of
            // their pieces.
            if (part.count == 0) {
                continue;
            }
            // A long name is cut here rather than the whole entry, so that its figures stay.
            const std::string figures = decimalText(part.size) + ", " + std::string(texts_.count) +
                                        " " + std::to_string(part.count);
            // The name gets what the figures leave of the entry's room: if they and the colon take
            // 100 pixels, 240 of the 340 remain.
            const std::string name =
                part.name.empty()
                    ? std::string()
                    : fittedText(shownText(part.name), kTextSize,
                                 kLegendTextWidth - estimatedTextWidth(": " + figures, kTextSize)) +
                          ": ";
            entries.push_back({partFill(p), name + figures});
        }
        // A figure that differs by material is given at each material's heading instead.
        const std::vector<engine::Material> used = materialsUsed();
        // Compares with the first used material. With none used it is true without reading
        // front().
        const auto same = [&used](auto figure) {
            return std::all_of(used.begin(), used.end(), [&](const engine::Material& material) {
                return figure(material) == figure(used.front());
            });
        };
        const auto valued = [](std::string text, const std::string& value, bool shown) {
            return shown ? text + " " + value : text;
        };
        const auto trim = [](const engine::Material& m) { return m.trim; };
        const auto loss = [](const engine::Material& m) { return m.lossPerCut; };
        const auto remnant = [](const engine::Material& m) { return m.remnant; };
        // One material with a trim is enough for the entry, but its value is written only if all
        // agree: trims of 5 and 0 give the bare word. The condition also ensures that front() has
        // a material to read.
        if (std::any_of(used.begin(), used.end(), [](const auto& m) { return m.trim.thousandths > 0; })) {
            entries.push_back({kTrimFill, valued(capitalised(std::string(words_.trim)),
                                                 decimalText(used.front().trim), same(trim))});
        }
        // A negative loss gets no entry, as the bars show none for it.
        if (std::any_of(used.begin(), used.end(),
                        [](const auto& m) { return m.lossPerCut.thousandths > 0; })) {
            entries.push_back({kLossFill, valued(std::string(texts_.cutLoss),
                                                 decimalText(used.front().lossPerCut), same(loss))});
        }
        if (std::any_of(used.begin(), used.end(), [](const auto& m) { return m.remnant; })) {
            // The first material may have no remnant while a later one has. The zero put in for it
            // never shows, since the two then differ and same() drops the value.
            std::string from(1, '(');
            from.append(words_.from).append(" ");
            from.append(decimalText(used.front().remnant.value_or(engine::Decimal{}))).append(")");
            entries.push_back({kRemnantFill, valued(capitalised(std::string(words_.remnant)), from,
                                                    same(remnant))});
        }
        // Listed for every plan, whether or not a bar has waste.
        entries.push_back({kRestFill, capitalised(std::string(words_.waste))});
        return entries;
    }

    // The materials that the plan's wholes are of, in order.
    std::vector<engine::Material> materialsUsed() const {
        // Flags by index keep each material once and in the cut list's order, however often or in
        // whatever order the wholes use it.
        std::vector<bool> used(checked_.materials().size(), false);
        for (const engine::CutWhole& whole : plan_.wholes) {
            used[checked_.materialOfStock(whole.stock)] = true;
        }
        std::vector<engine::Material> materials;
        for (std::size_t m = 0; m < used.size(); ++m) {
            if (used[m]) {
                materials.push_back(checked_.materials()[m]);
            }
        }
        return materials;
    }

    // Resolves the whole's indices into lengths, fills and labels. Pieces keep their order from
    // the plan, which is also their order on the bar.
    DiagramWhole wholeOf(const engine::CutWhole& whole) const {
        const engine::StockType& stock = cutList_.stock[whole.stock];
        const engine::Material& material =
            checked_.materials()[checked_.materialOfStock(whole.stock)];
        const engine::WholeUse use = engine::wholeUseOf(checked_, whole);
        DiagramWhole drawn;
        drawn.stock = whole.stock;
        drawn.stockLabel = shownText(stockHeading(cutList_, whole.stock, english_));
        drawn.length = unitsOf(stock.size);
        drawn.trim = unitsOf(material.trim);
        drawn.lossPerCut = unitsOf(material.lossPerCut);
        drawn.lossLabel = decimalText(material.lossPerCut);
        drawn.remnant = unitsOf(use.remnant);
        drawn.restLabel = capitalised(leftoverText(words_, use));
        drawn.description = drawn.stockLabel + ":";
        for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
            const std::size_t part = whole.pieces[i];
            const engine::PartType& type = cutList_.parts[part];
            drawn.pieces.push_back({unitsOf(type.size), partFill(part), pieceLabels_[part]});
            // Pieces of 650 named A and 400 without a name read "650 A, 400". An unnamed type's
            // label is its size already, so it is not added again.
            drawn.description += (i == 0 ? " " : ", ") + decimalText(type.size);
            if (!type.name.empty()) {
                drawn.description += " " + pieceLabels_[part];
            }
        }
        drawn.description += "; " + drawn.restLabel;
        return drawn;
    }

    const engine::CheckedCutList& checked_;
    const CutList& cutList_;
    const engine::CutPlan& plan_;
    const engine::CutPlanFigures& figures_;
    bool english_;
    // Members are initialised in the order they are declared, and this one is computed from
    // checked_, so it must stay below it.
    bool grouped_;
    const DiagramTexts& texts_;
    const CutPlanWords& words_;
    std::vector<std::string> pieceLabels_;  // by part type
};

}  // namespace

// The model outlives the builder and needs nothing of the plan: its strings are its own, and its
// views point to the fixed texts, fills and palette.
DiagramModel cutPlanDiagram(const engine::CheckedCutPlan& plan, bool english) {
    return CutPlanDiagram(plan, english).model();
}

}  // namespace spaltwerk::formats
