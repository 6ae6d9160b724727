#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// Every piece, largest first, into the first whole where it fits, else a new whole: a valid
// plan of any accepted window job (one unlimited stock type), as every piece fits alone.
Wholes firstFitDecreasing(const CuttingInstance& instance);

// How often a column is used whole: a value this close below a whole number counts as it.
int wholeUses(double usage);

// The column with no more of each type than is still open; empty when that does not fit, or
// when its stock type is used up.
std::optional<StockPattern> cappedToOpen(const CuttingInstance& instance,
                                         const StockPattern& column, const OpenProblem& open);

// Cuts the column up to times times while it still fits the open parts and the stock left; how
// many were cut.
int cutColumn(const CuttingInstance& instance, const StockPattern& column, int times,
              OpenProblem& open, Wholes& wholes);

// Wholes for any stock: whole after whole, the stock type whose greedy filling (largest pieces
// first, as many as fit) costs least per length of parts, repeated while the open parts and the
// stock allow. open: the parts left over where the stock ran out first (all 0 for a plan).
struct GreedyPlan {
    Wholes wholes;
    std::vector<int> open;

    bool complete() const;
};
GreedyPlan greedyPlan(const CuttingInstance& instance);
GreedyPlan greedyPlan(const CuttingInstance& instance, OpenProblem open);

// A plan from a relaxation's solution: each column cut as often as it is used whole (and the open
// parts and the stock allow), the rest planned greedily. Empty where the stock runs out first or
// the plan would not cost less than beat.
std::optional<Wholes> roundedDownPlan(const CuttingInstance& instance,
                                      const std::vector<StockPattern>& columns,
                                      const std::vector<double>& usage, std::int64_t beat);

// The wholes of an integer solution over columns, surplus pieces taken off again (a whole left
// empty disappears). Empty when the solution does not cover the demand, or taking off a piece
// of negative length would make a whole too long.
std::optional<Wholes> wholesFromColumns(const CuttingInstance& instance,
                                        const std::vector<StockPattern>& columns,
                                        const std::vector<int>& counts);

// The distinct patterns among the wholes, in their first order, and how often each is cut.
struct PatternUse {
    std::vector<StockPattern> patterns;
    std::vector<int> counts;
};
PatternUse distinctPatterns(const Wholes& wholes);

}  // namespace spaltwerk::minimum
