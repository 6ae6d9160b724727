#pragma once

#include <cstdint>

#include "demand_table.h"
#include "plan_rests.h"

namespace spaltwerk::engine {

// What the complete search below the turn of a whole yields; it depends on nothing but the
// parts still open, which the memo keeps as the summary's row. Rests count from the subtree's
// first whole on. Its best completion is `chain` wholes of one pattern, then the best completion
// of `child`; the pattern is what the chain takes from the open parts, so it is not kept.
// Kept compactly, since heavy jobs keep thousands: the rest before the last whole is the total
// less the last whole's own rest, which is no larger than a whole.
struct SubtreeSummary {
    std::int64_t waste;     // of its best completion
    std::int32_t lastRest;  // of the last whole of its best completion
    std::int32_t steps;     // forward steps of the whole subtree
    std::int32_t child;     // kNoSubtree: nothing is open after the chain
    std::uint16_t chain;

    PlanRests rests() const { return {waste, waste - lastRest}; }
};

// A run finishes each subtree at most once: one met again is walked again only when its steps
// no longer fit under the limit, and then the limit ends the run inside it. So the memo holds at
// most one summary per demand row with open parts, and since every turn but the first is
// entered by a forward step that the run walks, at most kStepLimit + 2 of them.
// Its rows count in `Count`, as narrow as the job's counts allow.
template <typename Count>
using SubtreeMemo = DemandTable<SubtreeSummary, Count>;
inline constexpr std::int32_t kNoSubtree = DemandIndex::kNotFound;
static_assert(kStepLimit + 2 <= DemandIndex::kMaxCapacity);

}  // namespace spaltwerk::engine
