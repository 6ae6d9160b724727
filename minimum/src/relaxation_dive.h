#pragma once

#include <optional>
#include <vector>

#include "column_generation.h"
#include "cutting_instance.h"

namespace spaltwerk::minimum {

// A plan by diving on the relaxation: every column the relaxation uses a whole number of times
// or more is cut that often (one of the most used when none is), and the relaxation is solved
// again for the parts still open, until none are. Empty when the plan could not have fewer
// than beat wholes.
std::optional<std::vector<TypeCounts>> diveForPlan(const CuttingInstance& instance,
                                                   const LinearRelaxation& relaxation, int beat,
                                                   const WorkLimits& limits);

}  // namespace spaltwerk::minimum
