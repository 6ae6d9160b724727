#pragma once

#include <spaltwerk/engine/job.h>

namespace spaltwerk::minimum::testing {

// The fewest wholes of any plan of a small job, by trying every set of pieces for the whole that
// holds the largest open piece. Slow; for a few parts only.
int fewestWholesByEnumeration(const engine::Job& sortedJob);

}  // namespace spaltwerk::minimum::testing
