#pragma once

#include <cstddef>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>

namespace spaltwerk::formats {

// Identical neighbouring wholes of a plan, the bars a saw cuts alike: the index of the first and
// how many there are. A bar's number is its index from 1, in the plan's order.
struct BarRun {
    std::size_t first = 0;
    std::size_t count = 0;
};

std::vector<BarRun> barRuns(const engine::CutPlan& plan);

}  // namespace spaltwerk::formats
