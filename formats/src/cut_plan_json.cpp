/*
 * Writes a cut list and its outcome as one JSON document, either the plan with its figures or a
 * refusal with its message. Both public functions open an object, embed the cut list under "job",
 * set "result" to tell the two cases apart, and finish the writer. The helpers write straight into
 * the one JsonTextWriter passed along, so the order of calls is the order in the document, and
 * each begin needs its matching end.
 */
#include <spaltwerk/formats/json_writer.h>

#include <spaltwerk/formats/cut_list_json.h>

#include "cut_plan_check.h"
#include "cut_plan_remnants.h"
#include "json_text_writer.h"
#include "refusal_message.h"

namespace spaltwerk::formats {

namespace {

using engine::CutList;

// The cut list exactly as its own file holds it, so that a plan's job can be read back as one.
void writeJob(JsonTextWriter& json, const CutList& cutList) {
    json.key("job");
    json.document(cutListJson(cutList));
}

void writeWhole(JsonTextWriter& json, const CutList& cutList, const engine::CutWhole& whole,
                std::size_t number) {
    json.beginObject();
    json.key("number");
    // The number counts bars from 1, while "stock" and "part" below are zero-based indices into
    // the cut list's stock and parts.
    json.number(static_cast<std::int64_t>(number));
    json.key("stock");
    json.number(static_cast<std::int64_t>(whole.stock));
    json.key("pieces");
    json.beginArray();
    for (const std::size_t part : whole.pieces) {
        // Size and name are repeated next to the index, so a piece can be read without looking its
        // part up in the job.
        json.beginObject();
        json.key("size");
        json.number(cutList.parts[part].size);
        json.key("part");
        json.number(static_cast<std::int64_t>(part));
        json.key("name");
        json.string(cutList.parts[part].name);
        json.endObject();
    }
    json.endArray();
    const engine::WholeUse use = engine::wholeUseOf(cutList, whole);
    json.key("sum");
    json.number(use.parts);
    json.key("rest");
    json.number(use.leftover);
    json.key("remnant");
    json.number(use.remnant);
    json.key("waste");
    json.number(use.waste);
    json.endObject();
}

void writePlan(JsonTextWriter& json, const CutList& cutList, const engine::CutPlan& plan,
               const CutPlanFigures& figures) {
    json.key("plan");
    json.beginObject();
    json.key("method");
    json.string("cutList");
    json.key("wholes");
    json.beginArray();
    for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
        writeWhole(json, cutList, plan.wholes[w], w + 1);
    }
    json.endArray();
    const engine::CutPlanTotals totals = engine::totalsOf(cutList, plan);
    json.key("wholeCount");
    json.number(static_cast<std::int64_t>(plan.wholes.size()));
    json.key("waste");
    json.number(totals.waste);
    json.key("remnants");
    // Holds one entry per distinct length, and stays an empty array when the plan leaves no
    // remnant.
    json.beginArray();
    for (const RemnantCount& remnant : remnantsByLength(cutList, plan)) {
        json.beginObject();
        json.key("size");
        json.number(remnant.size);
        json.key("count");
        json.number(remnant.count);
        json.endObject();
    }
    json.endArray();
    json.key("cost");
    json.number(totals.cost);
    json.key("lowerBound");
    json.number(figures.lowerBound);
    json.key("proven");
    json.boolean(figures.proven);
    json.endObject();
}

}  // namespace

std::string cutPlanJson(const CutList& cutList, const engine::CutPlan& plan,
                        const CutPlanFigures& figures) {
    // This must come first, because writeWhole indexes the parts by the plan's values without
    // checking them.
    requireWritablePlan(cutList, plan, figures);
    JsonTextWriter json;
    json.beginObject();
    writeJob(json, cutList);
    json.key("result");
    json.string("plan");
    writePlan(json, cutList, plan, figures);
    json.endObject();
    return json.finish();
}

// The cut list is not checked here, since a refused list has to be written too. Nothing is looked
// up by index on this path.
std::string cutListRefusalJson(const CutList& cutList, std::string_view message) {
    JsonTextWriter json;
    json.beginObject();
    writeJob(json, cutList);
    json.key("result");
    json.string("refused");
    json.key("message");
    json.string(withoutOuterBlanks(message));
    json.endObject();
    return json.finish();
}

}  // namespace spaltwerk::formats
