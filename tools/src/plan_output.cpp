/*
 * Reduces the engine's job and the two solvers' results to the plain structures the tools write
 * out. The job comes first, because both plan builders take it to work out a lower bound. Pattern
 * rows become lists of piece sizes, and the bound needs only sizes, counts and the loss per cut.
 */
#include <spaltwerk/tools/plan_output.h>

#include <algorithm>

#include <spaltwerk/engine/job.h>

namespace spaltwerk::tools {

JobOutput jobOutputOf(const engine::JobFields& fields) {
    const engine::Job typed = engine::readJob(fields);
    JobOutput job;
    job.wholeSize = typed.wholeSize;
    job.lossPerCut = typed.lossPerCut;
    job.text = fields.text(engine::kPrintTextField);
    // A field is kept when either number is set, so a size with count 0 still gets an entry.
    for (int k : engine::kGridNumbers) {
        if (typed.sizes[k] != 0 || typed.counts[k] != 0) {
            job.parts.push_back({engine::sizeFieldName(k), typed.sizes[k], typed.counts[k]});
        }
    }
    return job;
}

Pieces piecesOf(const engine::PatternRow& row) {
    Pieces pieces;
    // Positions count from 1; an entry of zero or below adds no piece.
    for (int p = 1; p <= engine::kPositions; ++p) {
        if (row[p] > 0) {
            pieces.push_back(row[p]);
        }
    }
    return pieces;
}

PlanOutput windowPlanOutput(const engine::Calculation& calculation, const JobOutput& job) {
    PlanOutput plan;
    plan.method = "window";
    for (const engine::PatternRow& row : calculation.plan) {
        plan.wholes.push_back(piecesOf(row));
    }
    plan.waste = calculation.stats.waste;
    plan.lowerBound = cheapLowerBound(job);
    plan.steps = calculation.stats.steps;
    plan.limitHit = calculation.stats.stepLimitReached;
    return plan;
}

PlanOutput minimumPlanOutput(const MinimumOutcome& outcome, const JobOutput& job) {
    PlanOutput plan;
    plan.method = "minimum";
    for (const engine::PatternRow& row : outcome.wholes) {
        plan.wholes.push_back(piecesOf(row));
    }
    plan.waste = outcome.waste;
    // Both numbers are lower bounds, so the larger one still holds and says more.
    plan.lowerBound = std::max(outcome.lowerBound, cheapLowerBound(job));
    plan.proven = outcome.proven;
    return plan;
}

// A whole with n pieces has n - 1 losses between them, so charging one loss to each piece is
// balanced by adding one to the whole. Three pieces of 400 with loss 10 take 1230, a whole of 1000
// offers 1010, and rounding up gives 2.
std::int32_t cheapLowerBound(const JobOutput& job) {
    std::int64_t parts = 0;
    std::int64_t material = 0;  // every piece with one loss
    for (const PartField& part : job.parts) {
        parts += part.count;
        material += (std::int64_t{part.size} + job.lossPerCut) * part.count;
    }
    if (parts <= 0) {
        return 0;
    }
    const std::int64_t room = std::int64_t{job.wholeSize} + job.lossPerCut;
    std::int64_t bound = (parts + engine::kMaxPiecesPerWhole - 1) / engine::kMaxPiecesPerWhole;
    if (room > 0 && material > 0) {
        bound = std::max(bound, (material + room - 1) / room);
    }
    return static_cast<std::int32_t>(bound);
}

}  // namespace spaltwerk::tools
