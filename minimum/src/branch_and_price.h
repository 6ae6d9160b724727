#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <spaltwerk/minimum/minimum_plan.h>

#include "cutting_instance.h"
#include "search_work.h"

namespace spaltwerk::minimum {

struct BranchAndPriceResult {
    std::optional<Wholes> plan;  // a plan cheaper than the incumbent, where one was found
    bool exhausted = false;      // every branch was searched or cut off: no cheaper plan exists
};

// A depth-first branch and price for a plan cheaper than incumbentCost, on one linear program
// that keeps its columns and basis throughout: each node solves the pattern model's relaxation
// under its bounds with column generation; a node whose rounded-up relaxation reaches the
// incumbent is cut off. It branches on how many wholes of a stock type
// are used, then on how often a column is cut (the column kept out of pricing where its count
// is bounded from above, so that pricing finds the best other pattern), the rounded-up value
// first. Stops after limits.branchNodes nodes.
BranchAndPriceResult branchAndPrice(const CuttingInstance& instance,
                                    const std::vector<StockPattern>& columns,
                                    std::int64_t incumbentCost, SearchWork& work);

}  // namespace spaltwerk::minimum
