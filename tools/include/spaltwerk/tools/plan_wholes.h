#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/tools/plan_output.h>

namespace spaltwerk::tools {

inline constexpr int kNoField = -1;

struct AttributedPiece {
    std::int32_t size = 0;
    int part = kNoField;  // index into JobOutput::parts

    bool operator==(const AttributedPiece&) const = default;
};

// One whole as the formats show it: sum and rest as the window counts them (the rest is the
// whole size less the sum, so the losses of the cuts are part of it).
struct WholeOutput {
    std::vector<AttributedPiece> pieces;
    std::int64_t sum = 0;
    std::int64_t rest = 0;

    bool operator==(const WholeOutput&) const = default;
};

// Each piece goes to the first part field in field order that holds its size and whose count
// is not yet used up by earlier pieces in plan order; beyond all counts, to the last field of
// its size; a size no field holds gets kNoField.
std::vector<WholeOutput> attributeWholes(const JobOutput& job, const PlanOutput& plan);

// Runs of equal consecutive wholes (the same pieces from the same fields): the index of the
// first whole and how many there are.
struct WholeRun {
    std::size_t first = 0;
    std::size_t count = 0;
};
std::vector<WholeRun> runsOfEqualWholes(const std::vector<WholeOutput>& wholes);

}  // namespace spaltwerk::tools
