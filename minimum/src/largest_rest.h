#pragma once

#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// The rest of a whole: its size less the sizes of its pieces (the losses of its cuts included).
std::int64_t restOf(const CuttingInstance& instance, const TypeCounts& whole);

// Enlarges the largest rest without adding a whole: moves a piece out of the whole with the
// largest rest into another where it fits, or swaps it for a smaller one, the largest gain
// first, for at most the given number of passes. A whole left empty disappears.
void enlargeLargestRest(const CuttingInstance& instance, std::vector<TypeCounts>& wholes,
                        int passes);

// The wholes as reported: each as its sizes largest first, the patterns in decreasing order,
// so that identical wholes stand together, and one whole with the largest rest moved last.
std::vector<Pattern> reportOrder(const CuttingInstance& instance,
                                 const std::vector<TypeCounts>& wholes);

}  // namespace spaltwerk::minimum
