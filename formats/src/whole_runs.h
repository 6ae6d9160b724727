#pragma once

#include <cstddef>
#include <vector>

#include <spaltwerk/engine/plan.h>

namespace spaltwerk::formats {

// A run of equal consecutive wholes (the same pieces from the same fields): the index of the
// first whole and how many there are.
struct WholeRun {
    std::size_t first = 0;
    std::size_t count = 0;
};

std::vector<WholeRun> runsOfEqualWholes(const std::vector<engine::PlannedWhole>& wholes);

}  // namespace spaltwerk::formats
