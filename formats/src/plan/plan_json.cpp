/*
 * Writes the JSON document of a job, either with its plan or with the message that refused it.
 * planJson and refusalJson open the root object, let writeJob put the input first and then add a
 * result member, "plan" or "refused", which tells a reader what follows. The helpers write into
 * the one JsonTextWriter they are handed, so the order of calls is the order in the document and
 * each begin needs its matching end.
 */
#include <spaltwerk/formats/json_writer.h>

#include <spaltwerk/engine/job_fields.h>

#include "json/json_text_writer.h"
#include "plan/refusal_message.h"

namespace spaltwerk::formats {

namespace {

// Keys in the order the schema lists them, for a reader of the document.
void writeJob(JsonTextWriter& json, const JobOutput& job) {
    json.key("job");
    json.beginObject();
    json.member("wholeSize", job.wholeSize);
    json.member("lossPerCut", job.lossPerCut);
    json.member("text", job.text);
    json.key("parts");
    json.beginArray();
    for (const PartField& part : job.parts) {
        json.beginObject();
        json.member("field", engine::sizeFieldName(part.number));
        json.member("size", part.size);
        json.member("count", part.count);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void writeWholes(JsonTextWriter& json, const engine::Plan& plan) {
    json.key("wholes");
    json.beginArray();
    // Counted up before it is written, so the wholes are numbered from 1.
    std::int64_t number = 0;
    for (const engine::PlannedWhole& whole : plan.wholes) {
        json.beginObject();
        json.member("number", ++number);
        json.key("pieces");
        json.beginArray();
        for (const engine::PlannedPiece& piece : whole.pieces) {
            json.beginObject();
            json.member("size", piece.size);
            json.key("field");
            // A piece without a field still gets the key, with null, so the pieces all have the
            // same members.
            if (piece.field == engine::kNoField) {
                json.null();
            } else {
                json.string(engine::sizeFieldName(piece.field));
            }
            json.endObject();
        }
        json.endArray();
        json.member("sum", std::int64_t{whole.sizes()});
        json.member("rest", std::int64_t{whole.rest});
        json.endObject();
    }
    json.endArray();
}

void writePlan(JsonTextWriter& json, const engine::Plan& plan, const PlanFigures& figures) {
    json.key("plan");
    json.beginObject();
    json.member("method", figures.method);
    writeWholes(json, plan);
    json.member("wholeCount", plan.wholes.size());
    json.member("waste", std::int64_t{plan.waste});
    json.member("lowerBound", figures.lowerBound);
    // An unset figure leaves its key out, so a missing "proven" stays distinct from one that is
    // false; the same goes for the two below.
    if (figures.proven) {
        json.member("proven", *figures.proven);
    }
    if (figures.steps) {
        json.member("steps", *figures.steps);
    }
    if (figures.limitHit) {
        json.member("limitHit", *figures.limitHit);
    }
    json.endObject();
}

}  // namespace

std::string planJson(const JobOutput& job, const engine::Plan& plan, const PlanFigures& figures) {
    JsonTextWriter json;
    json.beginObject();
    writeJob(json, job);
    json.member("result", "plan");
    writePlan(json, plan, figures);
    json.endObject();
    return json.finish();
}

// Writes no plan member; a message of nothing but blanks becomes an empty string.
std::string refusalJson(const JobOutput& job, std::string_view message) {
    JsonTextWriter json;
    json.beginObject();
    writeJob(json, job);
    json.member("result", "refused");
    json.member("message", withoutOuterBlanks(message));
    json.endObject();
    return json.finish();
}

}  // namespace spaltwerk::formats
