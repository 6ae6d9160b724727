/*
 * Writes the plan of a cut list, or the refusal of one, as a JSON document straight into a text
 * writer, with no object tree between. The order of the calls is therefore the order of the
 * document: a key has to be followed by its one value, and each begin needs its end. Both entry
 * points open the object, write the cut list under "job" and then add the result. For a plan the
 * wholes come first, then the totals, the remnants, the materials and the figures of the plan as a
 * whole.
 */
#include <spaltwerk/formats/json_writer.h>

#include "cut_list/json_writer.h"
#include "json/json_text_writer.h"
#include "plan/refusal_message.h"

namespace spaltwerk::formats {

namespace {

using engine::CheckedCutList;

// The number counts from 1, while the stock, material and part written are indexes from 0 into the
// lists of the cut list and the checked cut list.
void writeWhole(JsonTextWriter& json, const CheckedCutList& checked, const engine::CutWhole& whole,
                std::size_t number) {
    const engine::CutList& cutList = checked.cutList();
    json.beginObject();
    json.member("number", number);
    json.member("stock", whole.stock);
    json.member("material", checked.materialOfStock(whole.stock));
    json.key("pieces");
    json.beginArray();
    // Holds one start for each piece in the order of the pieces, so index i serves both.
    const std::vector<engine::Decimal> starts = engine::pieceStarts(checked, whole);
    for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
        const std::size_t part = whole.pieces[i];
        json.beginObject();
        json.member("size", cutList.parts[part].size);
        json.member("part", part);
        json.member("name", cutList.parts[part].name);
        json.member("at", starts[i]);
        json.endObject();
    }
    json.endArray();
    // The leftover goes out under the key "rest"; remnant and waste follow as numbers even when
    // they are 0.
    const engine::WholeUse use = engine::wholeUseOf(checked, whole);
    json.member("sum", use.parts);
    json.member("rest", use.leftover);
    json.member("remnant", use.remnant);
    json.member("waste", use.waste);
    json.endObject();
}

// Each material with its wholes, cost and bound, in the cut list's order of materials.
void writeMaterials(JsonTextWriter& json, const engine::CheckedCutPlan& plan) {
    const CheckedCutList& checked = plan.cutList();
    // Counts start at 0 for each material, so one whose stock the plan does not use still gets its
    // entry, with a wholeCount of 0.
    std::vector<std::int64_t> wholes(checked.materials().size(), 0);
    for (const engine::CutWhole& whole : plan.plan().wholes) {
        ++wholes[checked.materialOfStock(whole.stock)];
    }
    json.key("materials");
    json.beginArray();
    for (std::size_t m = 0; m < wholes.size(); ++m) {
        // The figures run parallel to the materials: entry m belongs to material m, the index the
        // counts above use too.
        const engine::CutPlanFigures& figures = plan.materialFigures()[m];
        json.beginObject();
        json.member("name", checked.materials()[m].name);
        json.member("wholeCount", wholes[m]);
        json.member("cost", figures.cost);
        json.member("lowerBound", figures.lowerBound);
        json.member("proven", figures.proven);
        json.member("patterns", figures.patterns);
        json.member("patternsLowerBound", figures.patternsLowerBound);
        json.endObject();
    }
    json.endArray();
}

void writePlan(JsonTextWriter& json, const engine::CheckedCutPlan& plan) {
    const CheckedCutList& checked = plan.cutList();
    json.key("plan");
    json.beginObject();
    json.member("method", "cutList");
    json.key("wholes");
    json.beginArray();
    for (std::size_t w = 0; w < plan.plan().wholes.size(); ++w) {
        // Index 0 becomes number 1.
        writeWhole(json, checked, plan.plan().wholes[w], w + 1);
    }
    json.endArray();
    const engine::CutPlanTotals totals = engine::totalsOf(checked, plan.plan());
    json.member("wholeCount", plan.plan().wholes.size());
    json.member("waste", totals.waste);
    json.key("remnants");
    json.beginArray();
    for (const engine::RemnantCount& remnant : engine::remnantsByLength(checked, plan.plan())) {
        json.beginObject();
        json.member("size", remnant.size);
        json.member("count", remnant.count);
        json.member("material", remnant.material);
        json.endObject();
    }
    json.endArray();
    writeMaterials(json, plan);
    json.member("cost", plan.figures().cost);
    json.member("lowerBound", plan.figures().lowerBound);
    json.member("proven", plan.figures().proven);
    json.member("patterns", plan.figures().patterns);
    json.member("patternsLowerBound", plan.figures().patternsLowerBound);
    json.endObject();
}

}  // namespace

std::string cutPlanJson(const engine::CheckedCutPlan& plan) {
    JsonTextWriter json;
    json.beginObject();
    json.key("job");
    // Supplies the value for the key just written, so nothing may be written between the two.
    writeCutList(json, plan.cutList().cutList());
    json.member("result", "plan");
    writePlan(json, plan);
    json.endObject();
    return json.finish();
}

std::string cutListRefusalJson(const engine::CutList& cutList, std::string_view message) {
    JsonTextWriter json;
    json.beginObject();
    json.key("job");
    writeCutList(json, cutList);
    json.member("result", "refused");
    json.member("message", withoutOuterBlanks(message));
    json.endObject();
    return json.finish();
}

}  // namespace spaltwerk::formats
