#pragma once

#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// What is known of a cut list's plan beyond its wholes: how good it is.
//
// The writers of a cut list's plan take only a cut list that engine::checkCutList accepts, a
// plan in which engine::planViolation finds nothing wrong and a bound that is no negative
// number; for anything else they throw std::invalid_argument, saying what is wrong, before any
// output.
struct CutPlanFigures {
    engine::Decimal lowerBound;  // no plan of the cut list costs less
    bool proven = false;         // the plan's cost equals the bound
};

}  // namespace spaltwerk::formats
