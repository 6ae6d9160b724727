/*
 * Builds the JSON documents for a planned and for a refused job. planJson and refusalJson both
 * begin with the keys job and result, so a reader can branch on result before looking for plan or
 * message. The helpers return parts of the tree, which is put together in memory and turned into
 * text once, in document.
 */
#include <spaltwerk/tools/json_writer.h>

#include <nlohmann/json.hpp>

#include <spaltwerk/tools/plan_wholes.h>

namespace spaltwerk::tools {

namespace {

// Keys in the order the schema lists them, for a reader of the document.
using json = nlohmann::ordered_json;

json jobJson(const JobOutput& job) {
    json parts = json::array();
    for (const PartField& part : job.parts) {
        // nlohmann::json makes an object of a braced list of pairs that each start with a string,
        // so this adds one object per part.
        parts.push_back({{"field", part.field}, {"size", part.size}, {"count", part.count}});
    }
    return {{"wholeSize", job.wholeSize},
            {"lossPerCut", job.lossPerCut},
            {"text", job.text},
            {"parts", std::move(parts)}};
}

json wholesJson(const JobOutput& job, const PlanOutput& plan) {
    json wholes = json::array();
    int number = 0;
    for (const WholeOutput& whole : attributeWholes(job, plan)) {
        json pieces = json::array();
        for (const AttributedPiece& piece : whole.pieces) {
            // part is an index into job.parts, counted from 0, unless it is kNoField, which must
            // be tested before the cast. Such a piece gets null, so the key field is present in
            // every piece.
            const json field = piece.part == kNoField
                                   ? json(nullptr)
                                   : json(job.parts[static_cast<std::size_t>(piece.part)].field);
            pieces.push_back({{"size", piece.size}, {"field", field}});
        }
        wholes.push_back({{"number", ++number},
                          {"pieces", std::move(pieces)},
                          {"sum", whole.sum},
                          {"rest", whole.rest}});
    }
    return wholes;
}

json planObject(const JobOutput& job, const PlanOutput& plan) {
    json out = {{"method", plan.method},
                {"wholes", wholesJson(job, plan)},
                {"wholeCount", plan.wholes.size()},
                {"waste", plan.waste},
                {"lowerBound", plan.lowerBound}};
    // Figures that are unset are left out, not written as null, so a reader has to test for the
    // key.
    if (plan.proven) {
        out["proven"] = *plan.proven;
    }
    if (plan.steps) {
        out["steps"] = *plan.steps;
    }
    if (plan.limitHit) {
        out["limitHit"] = *plan.limitHit;
    }
    return out;
}

std::string document(const json& object) {
    // Indents by two spaces and keeps characters beyond ASCII as UTF-8. Invalid UTF-8 is replaced
    // by U+FFFD; the library's default handler would throw on it.
    return object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

// Cuts spaces only, not tabs. For "  ab " first is 2 and the last non-blank 3, so the length is 3
// - 2 + 1 = 2. Text of blanks alone returns before this sum.
std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string planJson(const JobOutput& job, const PlanOutput& plan) {
    return document({{"job", jobJson(job)}, {"result", "plan"}, {"plan", planObject(job, plan)}});
}

std::string refusalJson(const JobOutput& job, std::string_view message) {
    return document({{"job", jobJson(job)},
                     {"result", "refused"},
                     {"message", std::string(withoutOuterBlanks(message))}});
}

}  // namespace spaltwerk::tools
