#pragma once

#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// How often to cut each column so that the demand is covered with the fewest wholes, by CBC's
// branch and bound on the given columns alone, starting from start (a covering already). The
// result covers the demand, possibly with surplus pieces; it is never worse than start.
std::vector<int> solveOnColumns(const std::vector<TypeCounts>& columns,
                                const std::vector<int>& demand, const std::vector<int>& start,
                                long nodeLimit);

}  // namespace spaltwerk::minimum
