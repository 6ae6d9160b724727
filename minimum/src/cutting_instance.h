#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/engine/whole_rule.h>
#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::minimum {

// A whole's piece sizes, largest first.
using Pattern = engine::PieceSizes;

// One part type: its size, the length it takes with one loss per cut, and its count.
struct PartType {
    std::int64_t size = 0;
    std::int64_t length = 0;  // WholeRule::pieceLength: zero or negative with a negative loss
    int count = 0;
};

// The job as the models see it: its part types, and the rule that says what fits into a whole.
struct CuttingInstance {
    engine::WholeRule rule;
    std::vector<PartType> types;  // largest size first
    int parts = 0;
};

// Pieces a whole by type, in the order of CuttingInstance::types.
using TypeCounts = std::vector<int>;

CuttingInstance makeInstance(const engine::Job& sortedJob);

bool fits(const CuttingInstance& instance, const TypeCounts& pattern);

// The most pieces one whole can hold of the demand: the shortest ones, taken while they fit,
// up to 29. No whole can hold more, since any other pieces are at least as long.
int mostPiecesPerWhole(const CuttingInstance& instance, const std::vector<int>& demand);

// Conversions between a whole's counts by type and its piece sizes, largest first. Sizes that
// are no type of the instance give an empty result.
Pattern piecesOf(const CuttingInstance& instance, const TypeCounts& pattern);
TypeCounts countsOf(const CuttingInstance& instance, const Pattern& pieces);

// Whether the wholes hold exactly the job's parts, each whole fitting.
bool isPlanOf(const CuttingInstance& instance, const std::vector<TypeCounts>& wholes);

}  // namespace spaltwerk::minimum
