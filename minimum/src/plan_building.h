#pragma once

#include <optional>
#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// Every piece, largest first, into the first whole where it fits, else a new whole: a valid
// plan of any accepted job, as every piece fits alone.
std::vector<TypeCounts> firstFitDecreasing(const CuttingInstance& instance);

// The wholes of an integer solution over columns, surplus pieces taken off again (a whole left
// empty disappears). Empty when the solution does not cover the demand, or taking off a piece
// of negative length would make a whole too long.
std::optional<std::vector<TypeCounts>> wholesFromColumns(const CuttingInstance& instance,
                                                         const std::vector<TypeCounts>& columns,
                                                         const std::vector<int>& counts);

// The distinct patterns among the wholes, in their first order, and how often each is cut.
struct PatternUse {
    std::vector<TypeCounts> patterns;
    std::vector<int> counts;
};
PatternUse distinctPatterns(const std::vector<TypeCounts>& wholes);

}  // namespace spaltwerk::minimum
