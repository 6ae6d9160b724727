#pragma once

#include <cstddef>
#include <vector>

#include "diagram/diagram_model.h"

namespace spaltwerk::formats {

// A run of equal consecutive wholes of a diagram: the index of the first whole and how many
// there are.
struct WholeRun {
    std::size_t first = 0;
    std::size_t count = 0;
};

// The runs of the model's wholes, each begun anew where a heading stands.
std::vector<WholeRun> runsOfEqualWholes(const DiagramModel& model);

}  // namespace spaltwerk::formats
