#pragma once

#include <stdexcept>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>

namespace spaltwerk::tools {

// The plugin or one of its libraries cannot be loaded; the message names what is missing.
class SolverUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct MinimumOutcome {
    engine::Plan plan;
    int lowerBound = 0;   // no plan has fewer wholes
    bool proven = false;  // plan.wholes.size() == lowerBound
};

// The plan with the fewest wholes for the job of an accepted calculation, whose plan is its
// fallback. Loads the solver plugin on the first call; throws SolverUnavailable when it cannot.
MinimumOutcome findMinimumPlan(const engine::Calculation& accepted);

// The lower bound alone, for an accepted job.
int findLowerBound(const engine::CheckedJob& acceptedJob);

}  // namespace spaltwerk::tools
