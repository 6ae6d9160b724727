#pragma once

#include <cstddef>
#include <vector>

#include "diagram_model.h"

namespace spaltwerk::formats {

// A run of equal consecutive wholes of a diagram: the index of the first whole and how many
// there are.
struct WholeRun {
    std::size_t first = 0;
    std::size_t count = 0;
};

std::vector<WholeRun> runsOfEqualWholes(const std::vector<DiagramWhole>& wholes);

}  // namespace spaltwerk::formats
