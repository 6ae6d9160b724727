#pragma once

#include <cstdint>

#include <spaltwerk/engine/search.h>
#include "demand_table.h"
#include "open_row.h"
#include "plan_rests.h"

namespace spaltwerk::engine {

// What the complete search below the turn of a whole yields; it depends on nothing but the
// parts still open. Rests count from the subtree's first whole on.
struct SubtreeSummary {
    TypeCounts demand;
    std::int32_t steps;  // forward steps of the whole subtree
    PlanRests rests;     // of its best completion
    // Its best completion: `chain` wholes of `pattern`, then the best completion of `child`.
    PatternRuns pattern;  // by job type
    std::uint16_t chain;
    std::int32_t child;  // kNoSubtree: nothing is open after the chain
};

// Every turn but the first is entered by a forward step that the run walks, so a run finishes
// at most kStepLimit + 2 subtrees.
using SubtreeMemo = DemandTable<SubtreeSummary, kStepLimit + 2, 1u << 17>;
inline constexpr std::int32_t kNoSubtree = SubtreeMemo::kNotFound;

}  // namespace spaltwerk::engine
