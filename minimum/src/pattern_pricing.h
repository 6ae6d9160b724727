#pragma once

#include <set>
#include <vector>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

struct PricedPattern {
    TypeCounts pattern;       // the most valuable fitting pattern found (empty: none)
    // Earlier best patterns on the way to it worth more than the threshold, the latest first.
    std::vector<TypeCounts> alsoWorthMore;
    double value = 0.0;       // its value
    double upperBound = 0.0;  // no fitting pattern is worth more (excluded ones aside)
    bool finished = false;    // the search ran to its end: pattern is the best, but for rounding
    long nodes = 0;
};

// The pattern of the largest value for a whole of the given stock type, a value for each piece
// of a type: an exact branch and bound over the counts by type (at most the stock's pieces a
// whole, at most the demand of each type, lengths within the capacity), bounded by the length
// and, where it can bind, the piece-count relaxation. Patterns in excluded are passed over. When
// nodeLimit is reached, upperBound still holds. Up to keep earlier best patterns worth more than
// threshold come along, so that one step can give a program several improving columns.
PricedPattern priceBestPattern(const CuttingInstance& instance, std::size_t stock,
                               const std::vector<int>& demand, const std::vector<double>& values,
                               long nodeLimit, const std::set<TypeCounts>* excluded = nullptr,
                               double threshold = 0.0, std::size_t keep = 0);

}  // namespace spaltwerk::minimum
