#pragma once

#include <cstdint>
#include <optional>

#include <spaltwerk/minimum/minimum_plan.h>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

struct PlanSearchResult {
    std::optional<Wholes> plan;  // the cheapest plan found; none where none was
    std::int64_t lowerBound = 0;  // proven: no plan's price is less
    std::int64_t relaxationBound = 0;  // the part of lowerBound the relaxation alone proved
    bool infeasible = false;      // proven: no plan exists
    std::vector<StockPattern> columns;  // the relaxation's patterns it uses at its end
};

// The cheapest plan within the limits: the relaxation with its proven bound, its solution rounded
// down, dives, CBC over its columns and where a gap remains branch and price; then wholes emptied
// into the others where their pieces fit, and the largest rest enlarged.
// start is a valid plan to beat, where one is known. Stops as soon as a plan meets the bound.
PlanSearchResult searchCheapestPlan(const CuttingInstance& instance,
                                    const std::optional<Wholes>& start, const WorkLimits& limits);

// The bound alone, from the relaxation started with the columns of start (a valid plan).
std::int64_t searchLowerBound(const CuttingInstance& instance, const Wholes& start,
                              const WorkLimits& limits);

}  // namespace spaltwerk::minimum
