#pragma once

#include <cstdint>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>

namespace spaltwerk::minimum {

// How much work one run may do, by counts only, so that a job gives the same plan everywhere.
struct WorkLimits {
    int columns = 4000;             // patterns the linear program may hold
    long pricingNodes = 2'000'000;  // branch-and-bound nodes of one pricing step
    // Pricing nodes of one whole search, in all: 64 bits, as a long has only 32 in WebAssembly.
    std::int64_t searchPricingNodes = 1'000'000'000'000;
    long quickPricingNodes = 0;     // a first pricing step this short, where it finds a pattern
                                    // that improves; 0: every step full
    std::size_t patternsPerPricing = 1;  // improving patterns one pricing step may add
    long integerNodes = 20'000;     // CBC's nodes over the columns (0: CBC is left out)
    int diveSteps = 600;            // relaxations solved again while diving, in all
    long branchNodes = 1000;        // nodes of the branch and price where a gap remains
    long emptyingChecks = 2'000'000;  // checks whether a piece fits another whole, to empty one
    int improvementPasses = 64;       // passes that enlarge the largest rest
    // Steps of the search for fewer distinct patterns at the price found (0: left out, the
    // plan as the search for the price found it).
    long patternWork = 0;
};

// The limits for cut lists: CBC left out, since over the columns of many part types its search
// costs seconds where the branch and price on the same columns does better; quick pricing first
// and several patterns a step, since on many part types most steps need only some improving
// patterns, not the best; more columns, and a budget of pricing nodes for the whole search that
// ends it by counts after about ten seconds on the largest list the limits allow; a pricing step on a hundred part types and more
// may need more than the window's nodes to find an improving pattern, and without one the
// relaxation would stop far from its end. Then fewer distinct patterns at the price found.
// Here, not in the solver, so that a program that loads the solver as a plugin can change them.
inline WorkLimits cutListWorkLimits() {
    WorkLimits limits;
    limits.integerNodes = 0;
    limits.quickPricingNodes = 1000;
    limits.patternsPerPricing = 8;
    limits.columns = 10'000;
    limits.searchPricingNodes = 150'000'000;
    limits.pricingNodes = 20'000'000;
    limits.patternWork = 5'000'000;
    return limits;
}

struct MinimumPlan {
    // In report order: identical wholes next to each other, larger patterns first, the whole
    // with the largest rest last; each whole's pieces largest first.
    engine::Plan plan;
    int lowerBound = 0;   // no plan of this job has fewer wholes
    bool proven = false;  // plan.wholes.size() == lowerBound
    // The linear relaxation's bound alone, rounded up: findLowerBound's, found on the way, so
    // that a caller with both plans need not solve the relaxation twice (lowerBound may be
    // more). Not carried by the solver plugin.
    int relaxationBound = 0;
};

// A plan with the fewest wholes for an accepted job, found within the limits; never more
// wholes than fallbackPlan, a valid plan of the same job (the window's).
MinimumPlan findMinimumPlan(const engine::CheckedJob& acceptedJob, const engine::Plan& fallbackPlan,
                            const WorkLimits& limits = {});

// The lower bound alone: the linear relaxation of the pattern model, rounded up.
int findLowerBound(const engine::Job& sortedJob, const WorkLimits& limits = {});

}  // namespace spaltwerk::minimum
