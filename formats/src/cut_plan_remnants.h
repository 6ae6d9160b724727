#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// The remnants of equal length a plan leaves, as offcut stock is counted.
struct RemnantCount {
    engine::Decimal size;
    std::int64_t count = 0;
};

// The plan's remnants by length, the longest first.
std::vector<RemnantCount> remnantsByLength(const engine::CutList& cutList,
                                           const engine::CutPlan& plan);

}  // namespace spaltwerk::formats
