#pragma once

#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// Enlarges the largest rest without adding a whole: moves a piece out of the whole with the
// largest rest into another where it fits, or swaps it for a smaller one, the largest gain
// first, for at most the given number of passes. A whole left empty disappears, and its cost
// with it.
void enlargeLargestRest(const CuttingInstance& instance, Wholes& wholes, int passes);

// The wholes of a window job as reported: each as its sizes largest first, the patterns in
// decreasing order, so that identical wholes stand together, and one whole with the largest
// rest moved last with its copies.
Wholes windowReportOrder(const CuttingInstance& instance, const Wholes& wholes);

// The wholes of a cut list as reported: by stock type in the job's order, the patterns in
// decreasing order within each, so that identical wholes stand together.
Wholes cutListReportOrder(Wholes wholes);

}  // namespace spaltwerk::minimum
