#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// The remnants of one material and length a plan leaves, as offcut stock is counted.
struct RemnantCount {
    engine::Decimal size;
    std::int64_t count = 0;
    std::size_t material = 0;
};

// The plan's remnants by material in the cut list's order, then by length, the longest first.
std::vector<RemnantCount> remnantsByLength(const engine::CheckedCutList& cutList,
                                           const engine::CutPlan& plan);

}  // namespace spaltwerk::formats
