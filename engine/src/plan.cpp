/*
 * Turns bare piece sizes, grouped by whole, into a plan and back. On the way in, each piece gets a
 * job field and each whole its rest, added to a running waste; on the way back, only the sizes
 * survive. The taken counts run across all wholes, so the order of the pieces decides their
 * fields.
 */
#include <spaltwerk/engine/plan.h>

#include <array>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::engine {

namespace {

// The pieces of each field that earlier pieces of the plan have taken, by grid number.
using TakenCounts = std::array<std::int64_t, kTypeSlots + 1>;

// Among fields of equal size, the first with pieces left wins; once all are used up, the last one
// takes the surplus. With counts 2 and 1, pieces 1 and 2 go to the first field, later ones to the
// second. A size in no field gives kNoField.
int fieldOfPiece(const Job& typedJob, std::int32_t size, TakenCounts& taken) {
    int field = kNoField;
    for (const int k : kGridNumbers) {
        if (typedJob.sizes[k] != size) {
            continue;
        }
        field = k;
        if (taken[k] < typedJob.counts[k]) {
            break;
        }
    }
    if (field != kNoField) {
        ++taken[field];
    }
    return field;
}

}  // namespace

std::int64_t PlannedWhole::sizes() const {
    std::int64_t sum = 0;
    for (const PlannedPiece& piece : pieces) {
        sum += piece.size;
    }
    return sum;
}

Plan makePlan(const Job& typedJob, const std::vector<PieceSizes>& wholes) {
    const WholeRule rule = wholeRuleOf(typedJob);
    TakenCounts taken{};
    Plan plan;
    plan.wholes.reserve(wholes.size());
    for (const PieceSizes& sizes : wholes) {
        PlannedWhole& whole = plan.wholes.emplace_back();
        whole.pieces.reserve(sizes.size());
        for (const std::int32_t size : sizes) {
            whole.pieces.push_back({size, fieldOfPiece(typedJob, size, taken)});
        }
        whole.rest = rule.restOf(sizes);
        // Taken before this whole's rest is added, so after the loop it lacks just the last one.
        plan.wasteBeforeLast = plan.waste;
        plan.waste += whole.rest;
    }
    return plan;
}

std::vector<PieceSizes> pieceSizesOf(const Plan& plan) {
    std::vector<PieceSizes> wholes;
    wholes.reserve(plan.wholes.size());
    for (const PlannedWhole& whole : plan.wholes) {
        PieceSizes& sizes = wholes.emplace_back();
        for (const PlannedPiece& piece : whole.pieces) {
            sizes.push_back(piece.size);
        }
    }
    return wholes;
}

}  // namespace spaltwerk::engine
