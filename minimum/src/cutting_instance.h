#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::minimum {

// One part type: its size, the length it takes with one loss per cut, and its count.
struct PartType {
    std::int64_t size = 0;
    std::int64_t length = 0;  // size + loss; zero or negative with a negative loss
    int count = 0;
};

// The job as the models see it: a whole holds pieces whose lengths add up to at most capacity
// (the whole plus one loss, as the last piece needs no cut), and at most 29 of them.
struct CuttingInstance {
    std::int64_t wholeSize = 0;
    std::int64_t capacity = 0;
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
