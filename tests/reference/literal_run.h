#pragma once

#include "working_tables.h"

namespace spaltwerk::reference {

// How a distribution run ended.
struct RunOutcome {
    bool stepLimitReached = false;
};

// The search over wholes with backtracking. Starts at curWhole = 1 with row 1 of the demand
// tables filled and sorted; ends with the best plan found in bestPlan, when every combination
// of kept candidates has been tried or at the 80001st forward step.
RunOutcome runDistribution(WorkingTables& tables);

// The whole search on the literal tables, for comparison with the engine's own.
engine::SearchResult searchBestPlan(const engine::Job& sortedJob);

}  // namespace spaltwerk::reference
