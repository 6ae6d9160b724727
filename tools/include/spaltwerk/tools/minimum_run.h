#pragma once

#include <stdexcept>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/engine/cut_list_check.h>
#include <spaltwerk/minimum/cut_list_solver.h>
#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::tools {

// The plugin or one of its libraries cannot be loaded; the message names what is missing.
class SolverUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The plan with the fewest wholes for the job of an accepted calculation, whose plan is its
// fallback. Loads the solver plugin on the first call; throws SolverUnavailable when it cannot.
minimum::MinimumPlan findMinimumPlan(const engine::Calculation& accepted);

// The lower bound alone, for an accepted job.
int findLowerBound(const engine::CheckedJob& acceptedJob);

// The cheapest plan of a checked cut list within the limits, through the same plugin.
minimum::CutListOutcome solveCutList(const engine::CheckedCutList& cutList,
                                     const minimum::WorkLimits& limits);

}  // namespace spaltwerk::tools
