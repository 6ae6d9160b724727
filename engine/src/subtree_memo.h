#pragma once

#include <cassert>
#include <cstdint>

#include "demand_table.h"
#include "plan_rests.h"

namespace spaltwerk::engine {

// What the complete search below the turn of a whole yields; it depends on nothing but the
// parts still open, which the memo keeps as the summary's row. Rests count from the subtree's
// first whole on. Its best completion is `chain` wholes of one pattern, then the best completion
// of `child`; the pattern is what the chain takes from the open parts, so it is not kept.
// Kept compactly, since heavy jobs keep thousands: the subtree after the chain and the chain's
// length share one word.
struct SubtreeSummary {
    PlanRests rests;     // of its best completion
    std::int32_t steps;  // forward steps of the whole subtree

    // kNoSubtree: nothing is open after the chain.
    std::int32_t child() const {
        return static_cast<std::int32_t>(link_ & DemandIndex::kIndexMask) - 1;
    }
    int chain() const { return static_cast<int>(link_ >> DemandIndex::kIndexBits); }
    void setLink(std::int32_t child, int chain) {
        assert(child >= -1 && child <= DemandIndex::kMaxCapacity && chain >= 1 &&
               chain <= kMaxWholes);
        link_ = static_cast<std::uint32_t>(child + 1) | static_cast<std::uint32_t>(chain)
                                                            << DemandIndex::kIndexBits;
    }

  private:
    static_assert(kMaxWholes < (1 << (32 - DemandIndex::kIndexBits)));

    std::uint32_t link_;  // child + 1 in the low kIndexBits, the chain above them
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
