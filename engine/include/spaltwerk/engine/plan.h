#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/job.h>

namespace spaltwerk::engine {

// The piece sizes of one whole in cutting order, as a search or a solver finds them.
using PieceSizes = std::vector<std::int32_t>;

// No part field holds a piece of this size.
inline constexpr int kNoField = 0;

// One piece of a whole and the part field it came from: TM<field> and AM<field>.
struct PlannedPiece {
    std::int32_t size = 0;
    int field = kNoField;

    bool operator==(const PlannedPiece&) const = default;
};

// One whole of a plan: its pieces in cutting order and its rest (WholeRule::rest).
struct PlannedWhole {
    std::vector<PlannedPiece> pieces;
    std::int64_t rest = 0;

    std::int64_t sizes() const;  // the sum of the pieces' sizes
    bool operator==(const PlannedWhole&) const = default;
};

// A plan of one job, whichever search made it: the wholes in report order and their rests.
struct Plan {
    std::vector<PlannedWhole> wholes;
    std::int64_t waste = 0;            // the sum of the wholes' rests
    std::int64_t wasteBeforeLast = 0;  // the same without the last whole

    bool operator==(const Plan&) const = default;
};

// The plan of the given wholes for a job as typed. Each piece comes from the first part field in
// field order that holds its size and whose count earlier pieces have not used up; beyond every
// count, from the last field of its size; from kNoField where no field holds its size.
Plan makePlan(const Job& typedJob, const std::vector<PieceSizes>& wholes);

// The piece sizes of a plan's wholes, in plan order.
std::vector<PieceSizes> pieceSizesOf(const Plan& plan);

}  // namespace spaltwerk::engine
