#pragma once

#include <cstdint>
#include <optional>

#include <spaltwerk/engine/cut_list_check.h>

namespace spaltwerk::minimum::testing {

// The least cost, in thousandths, of any plan of a small cut list, and the fewest distinct
// patterns (wholes of one stock type with the same pieces) of a plan of that cost.
struct LeastPlan {
    std::int64_t cost = 0;
    std::int64_t patterns = 0;
};

// By trying every stock type and every set of pieces for the whole that holds the largest open
// piece, each piece only on stock it may be cut from; none where the stock cannot hold the
// parts. Slow; for a few pieces only.
std::optional<LeastPlan> leastPlanByEnumeration(const engine::CheckedCutList& cutList);

}  // namespace spaltwerk::minimum::testing
