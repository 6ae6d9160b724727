#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::tools {

// The exit code of a run that needs the solver plugin when it cannot be loaded.
inline constexpr int kExitSolverMissing = 3;

// The plugin or one of its libraries cannot be loaded; the message names what is missing.
class SolverUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct MinimumOutcome {
    std::vector<engine::PatternRow> wholes;  // in plan order, pieces at positions 1..30
    int lowerBound = 0;                      // no plan has fewer wholes
    bool proven = false;                     // wholes.size() == lowerBound
    std::int64_t waste = 0;                  // total rest of the wholes
};

// The plan with the fewest wholes for the job of fields, which calculate() has accepted; the
// window's plan, that calculate()'s, is its fallback. Loads the solver plugin on the first
// call; throws SolverUnavailable when it cannot.
MinimumOutcome findMinimumPlan(const engine::JobFields& fields,
                               const std::vector<engine::PatternRow>& windowPlan);

// The lower bound alone, for the same accepted job.
int findLowerBound(const engine::JobFields& fields);

}  // namespace spaltwerk::tools
