#pragma once

#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_list_check.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::minimum {

// The stock could not hold the parts: those that a greedy plan (the stock type that costs least
// per length of its pieces, filled largest first, whole after whole) leaves over, of each
// material that ran short.
struct StockShortage {
    std::vector<engine::PartCount> leftOver;  // by part type
    bool proven = false;  // no plan holds them all; else none was found within the limits

    bool operator==(const StockShortage&) const = default;
};

// The cheapest plan found with each material's lower bound, or the shortage.
using CutListOutcome = std::variant<engine::CheckedCutPlan, StockShortage>;

// The plan of least cost (engine::costOf each whole) for a checked cut list, each material
// planned on its own within the limits, each part only on stock it may be cut from; then, at no
// more cost, wholes emptied into the others where their pieces fit, and the largest rest made
// larger where pieces can move. The plan's wholes by material, then by stock type in the cut
// list's order, identical wholes next to each other, larger patterns first; each whole's pieces
// largest first. Limits are counts, never time: the same cut list gives the same plan on every
// machine. A plan that broke a rule would throw std::logic_error (engine::checkCutPlan).
CutListOutcome solveCutList(const engine::CheckedCutList& cutList,
                            const WorkLimits& limits = cutListWorkLimits());

}  // namespace spaltwerk::minimum
