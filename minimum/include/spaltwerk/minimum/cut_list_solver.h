#pragma once

#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::minimum {

// The cheapest plan found for a cut list, and how good it is.
struct CutListSolution {
    // By stock type in the cut list's order, identical wholes next to each other, larger
    // patterns first; each whole's pieces largest first.
    engine::CutPlan plan;
    engine::Decimal cost;
    engine::Decimal lowerBound;  // no plan costs less
    bool proven = false;         // cost == lowerBound
};

// The stock could not hold the parts: those that a greedy plan (the stock type that costs least
// per length of its pieces, filled largest first, whole after whole) leaves over.
struct StockShortage {
    std::vector<engine::PartCount> leftOver;
    bool proven = false;  // no plan holds them all; else none was found within the limits
};

using CutListOutcome = std::variant<CutListSolution, StockShortage>;

// The plan of least cost (engine::costOf each whole) for a cut list that checkCutList accepts,
// within the limits; then, at no more cost, wholes emptied into the others where their pieces
// fit, and the largest rest made larger where pieces can move. Limits are counts, never time: the same cut list gives
// the same plan on every machine.
CutListOutcome solveCutList(const engine::CutList& acceptedCutList,
                            const WorkLimits& limits = cutListWorkLimits());

}  // namespace spaltwerk::minimum
