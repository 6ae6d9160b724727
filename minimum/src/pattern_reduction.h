#pragma once

#include <vector>

#include <spaltwerk/minimum/minimum_plan.h>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// A plan with as few distinct patterns (settings of the saw) as found, and a proven lower bound
// on the distinct patterns of any plan of the instance.
struct FewestPatterns {
    Wholes plan;
    int lowerBound = 0;
};

// The second stage, once the price is settled: each stock type's wholes cut again, the same
// pieces on no more wholes, so that the price never rises, in patterns chosen one after the
// other, each the fullest that can be cut as often as possible while the pieces left still fit
// the wholes left; kept for a stock type only where it has fewer patterns than the plan's.
// Within WorkLimits::patternWork steps (0: the plan as given). The bound: the part types over
// the most part types one whole can hold, or the part types of which no two share a whole,
// whichever is more.
FewestPatterns fewestPatterns(const CuttingInstance& instance, const Wholes& plan,
                              const WorkLimits& limits);

}  // namespace spaltwerk::minimum
