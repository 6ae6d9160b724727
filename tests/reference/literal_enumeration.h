#pragma once

#include <vector>

#include "working_tables.h"

namespace spaltwerk::reference {

// Enumerates every complete cutting pattern of whole curWhole, depth first in the lexicographic
// order of slot sequences, and offers each one to OfferPattern. Row curWhole must be sorted,
// lastType set, and the whole's candidate list freed.
void EnumeratePatterns(WorkingTables& tables);

// Keeps the complete pattern of n pieces in patSize/patType as the next candidate of curWhole
// when it has more pieces than every candidate kept before; otherwise changes nothing.
void OfferPattern(WorkingTables& tables, int n);

// The candidate list of one whole whose open parts stand in slots 1..lastType of a sorted row,
// each candidate as its piece sizes.
std::vector<std::vector<std::int32_t>> candidateSizes(const DemandRow& sizes,
                                                      const DemandRow& counts,
                                                      std::int32_t wholeSize,
                                                      std::int32_t lossPerCut);

}  // namespace spaltwerk::reference
