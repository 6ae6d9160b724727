#pragma once

#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// How often to cut each column so that the demand is covered at the least cost within the
// stock, by CBC's branch and bound on the given columns alone, starting from start (a covering
// already, or empty where none is known). The result covers the demand, possibly with surplus
// pieces, and is never worse than start; empty where no covering was found.
std::vector<int> solveOnColumns(const CuttingInstance& instance,
                                const std::vector<StockPattern>& columns,
                                const std::vector<int>& start, long nodeLimit);

}  // namespace spaltwerk::minimum
