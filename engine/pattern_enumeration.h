#pragma once

#include "working_tables.h"

namespace spaltwerk::engine {

// Enumerates every complete cutting pattern of whole curWhole, depth first in the lexicographic
// order of slot sequences, and offers each one to OfferPattern. Row curWhole must be sorted,
// lastType set, and the whole's candidate list freed.
void EnumeratePatterns(WorkingTables& tables);

// Keeps the complete pattern of n pieces in patSize/patType as the next candidate of curWhole
// when it has more pieces than every candidate kept before; otherwise changes nothing.
void OfferPattern(WorkingTables& tables, int n);

}  // namespace spaltwerk::engine
