#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>

namespace spaltwerk::engine {

// A rack of offcuts is a stock list of offcuts kept between jobs: a job plans with them as stock
// of their materials besides its own, and the rack keeps what the job leaves.

// The rack's offcuts as stock types that a cut list can take beside its own: each an offcut,
// one piece where the rack gives no count.
std::vector<StockType> rackStock(std::vector<StockType> rack);

// The rack less the offcuts used (used[i] of rack[i]; one used up leaves the rack), with kept
// put in after them.
std::vector<StockType> updatedRack(std::vector<StockType> rack,
                                   const std::vector<std::int64_t>& used,
                                   std::vector<StockType> kept);

// The rack after a plan: its offcuts, the cut list's stock types from firstRackStock on in
// their order, less the wholes the plan cut from them (one used up leaves the rack); then the
// plan's remnants put in, by material and length (RemnantCount), each an offcut of its
// material with origin and added as given.
std::vector<StockType> rackAfter(const CheckedCutPlan& plan, std::size_t firstRackStock,
                                 const std::string& origin, const std::string& added);

}  // namespace spaltwerk::engine
