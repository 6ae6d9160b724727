#pragma once

#include <cstdint>
#include <optional>

#include <spaltwerk/engine/cut_list_check.h>

namespace spaltwerk::minimum::testing {

// The least cost, in thousandths, of any plan of a small cut list, by trying every stock type and
// every set of pieces for the whole that holds the largest open piece, each piece only on stock
// it may be cut from; none where the stock cannot hold the parts. Slow; for a few pieces only.
std::optional<std::int64_t> cheapestCostByEnumeration(const engine::CheckedCutList& cutList);

}  // namespace spaltwerk::minimum::testing
