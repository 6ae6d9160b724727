#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>

namespace spaltwerk::formats {

// One cutting pattern: the first whole that has it and how many wholes of the plan have it,
// wherever they stand in the plan.
struct CutPattern {
    std::size_t whole = 0;
    std::int64_t count = 0;
};

// The patterns cut from one stock type, in the order the plan first uses them.
struct StockPatterns {
    std::size_t stock = 0;
    std::int64_t wholes = 0;
    std::vector<CutPattern> patterns;
};

// The stock types the plan uses, in the cut list's order, each with its patterns: equal wholes
// (the same stock type, the same pieces in the same order) once.
std::vector<StockPatterns> patternsByStock(const engine::CutList& cutList,
                                           const engine::CutPlan& plan);

}  // namespace spaltwerk::formats
