#pragma once

#include <cstdint>

namespace spaltwerk::engine {

// How good a complete plan is: its total rest and its rest before the last whole. For one job
// the total rest grows with the number of wholes, so the plan with the smaller total has fewer
// wholes; among plans with as many wholes, the smaller rest before the last whole leaves the
// larger remnant in the last one.
struct PlanRests {
    std::int64_t waste;
    std::int64_t wasteBeforeLast;

    // Strictly better: a plan exactly as good as another never replaces it.
    bool isBetterThan(const PlanRests& other) const {
        return waste < other.waste ||
               (waste == other.waste && wasteBeforeLast < other.wasteBeforeLast);
    }

    PlanRests after(std::int64_t restBefore) const {
        return {restBefore + waste, restBefore + wasteBeforeLast};
    }
};

}  // namespace spaltwerk::engine
