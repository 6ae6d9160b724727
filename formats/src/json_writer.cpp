/*
 * Turns a job and its plan, or a job and the message refusing it, into a JSON document. Both entry
 * points start with the same job object, follow it with a result of "plan" or "refused" and pass
 * the whole to one function that fixes layout and encoding. The braced key and value pairs become
 * objects whose keys keep the order they have in the code, so moving a pair moves it in the
 * document.
 */
#include <spaltwerk/formats/json_writer.h>

#include <nlohmann/json.hpp>

#include <spaltwerk/engine/job_fields.h>

#include "refusal_message.h"

namespace spaltwerk::formats {

namespace {

// Keys in the order the schema lists them, for a reader of the document.
using json = nlohmann::ordered_json;

json jobJson(const JobOutput& job) {
    json parts = json::array();
    for (const PartField& part : job.parts) {
        parts.push_back({{"field", engine::sizeFieldName(part.number)},
                         {"size", part.size},
                         {"count", part.count}});
    }
    return {{"wholeSize", job.wholeSize},
            {"lossPerCut", job.lossPerCut},
            {"text", job.text},
            {"parts", std::move(parts)}};
}

json wholesJson(const engine::Plan& plan) {
    json wholes = json::array();
    int number = 0;
    for (const engine::PlannedWhole& whole : plan.wholes) {
        json pieces = json::array();
        for (const engine::PlannedPiece& piece : whole.pieces) {
            // A piece that came from no size field is written with null, not left out, so each
            // piece has both keys.
            const json field = piece.field == engine::kNoField
                                   ? json(nullptr)
                                   : json(engine::sizeFieldName(piece.field));
            pieces.push_back({{"size", piece.size}, {"field", field}});
        }
        // Incremented before use, so the numbers run from 1 in the plan's order.
        wholes.push_back({{"number", ++number},
                          {"pieces", std::move(pieces)},
                          {"sum", whole.sizes()},
                          {"rest", whole.rest}});
    }
    return wholes;
}

json planObject(const engine::Plan& plan, const PlanFigures& figures) {
    json out = {{"method", figures.method},
                {"wholes", wholesJson(plan)},
                {"wholeCount", plan.wholes.size()},
                {"waste", plan.waste},
                {"lowerBound", figures.lowerBound}};
    // The optional figures get a key only where they are set; a false or a 0 that is set is still
    // written.
    if (figures.proven) {
        out["proven"] = *figures.proven;
    }
    if (figures.steps) {
        out["steps"] = *figures.steps;
    }
    if (figures.limitHit) {
        out["limitHit"] = *figures.limitHit;
    }
    return out;
}

std::string document(const json& object) {
    // UTF-8 stays unescaped. With the replace handler invalid bytes become U+FFFD, where the
    // default handler would throw.
    return object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string planJson(const JobOutput& job, const engine::Plan& plan, const PlanFigures& figures) {
    return document(
        {{"job", jobJson(job)}, {"result", "plan"}, {"plan", planObject(plan, figures)}});
}

std::string refusalJson(const JobOutput& job, std::string_view message) {
    return document({{"job", jobJson(job)},
                     {"result", "refused"},
                     {"message", std::string(withoutOuterBlanks(message))}});
}

}  // namespace spaltwerk::formats
