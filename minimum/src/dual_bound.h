#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

struct DualBound {
    double cost = 0.0;        // no plan costs less
    bool infeasible = false;  // proven: the stock cannot hold the parts at all
};

// A proven bound from any values of the pieces. mostWorth[s] is at least the most any fitting
// pattern of stock type s is worth under values (0 for a stock type that is used up). The values
// scaled by t, with each limited stock type's use priced where even the scaled patterns beat its
// cost, are a feasible solution of the dual of the pattern model: t * sum(demand * values) less,
// for each limited stock type, its count times max(0, t * mostWorth - cost), where t keeps every
// unlimited stock type's patterns within its cost. The best t lies at a break of that concave
// function. Where no unlimited stock type limits t and the function still rises, it rises without
// end: no plan exists.
DualBound dualBound(const CuttingInstance& instance, const std::vector<int>& demand,
                    const std::vector<std::optional<int>>& stockLeft,
                    const std::vector<double>& values, const std::vector<double>& mostWorth);

// The bound rounded up to the next multiple of the cost grid (every plan's cost is one), after a
// floating-point tolerance: a quotient just above a whole number is not rounded up.
std::int64_t roundedBound(double cost, std::int64_t grid);

// What no plan can beat without any linear program: for a single stock type of which there is no
// end, the parts over the most pieces a whole can hold and the length over its capacity, in
// wholes of its cost; 0 otherwise.
std::int64_t elementaryBound(const CuttingInstance& instance, const std::vector<int>& demand);

// The same by material for several stock types or a limited one (0 for a single unlimited stock
// type, elementaryBound's): a whole holds at most its capacity of piece length, so the pieces
// valued by their lengths bound every pattern's worth by its stock type's capacity, and
// dualBound makes a proven bound of that. It needs no relaxation, which on many part types may
// end, by the limits, far from its own bound.
std::int64_t materialBound(const CuttingInstance& instance, const OpenProblem& open);

}  // namespace spaltwerk::minimum
