#pragma once

#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

struct PricedPattern {
    TypeCounts pattern;       // the most valuable fitting pattern found (empty: none)
    double value = 0.0;       // its value
    double upperBound = 0.0;  // no fitting pattern is worth more
    long nodes = 0;
};

// The pattern of the largest value, a value for each piece of a type: an exact branch and bound
// over the counts by type (at most 29 pieces, at most the demand of each type, lengths
// within the capacity), bounded by both the length and the piece-count relaxation. It never
// depends on the size of the whole. When nodeLimit is reached, upperBound still holds.
PricedPattern priceBestPattern(const CuttingInstance& instance, const std::vector<int>& demand,
                               const std::vector<double>& values, long nodeLimit);

}  // namespace spaltwerk::minimum
