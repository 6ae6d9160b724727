#pragma once

#include "cutting_instance.h"

namespace spaltwerk::minimum {

// Fewer wholes at no more cost: a whole whose pieces all fit into the room the other wholes leave
// (largest piece first, each into the first whole where it fits) is emptied and leaves the plan.
// The wholes with the least length of pieces are tried first. Stops after fitChecks checks of
// whether a piece fits a whole, so that a plan of many wholes costs no more than that.
void emptyWholes(const CuttingInstance& instance, Wholes& wholes, long fitChecks);

}  // namespace spaltwerk::minimum
