#pragma once

#include <cstdint>
#include <limits>

namespace spaltwerk::engine {

// The engine's limits, each fact once; the tables of a run are sized from them.

inline constexpr int kMaxParts = 1024;         // parts in one job
inline constexpr int kMaxPiecesPerWhole = 29;  // pieces in one whole
inline constexpr int kStepLimit = 80000;       // forward steps of one search

// Every whole of a plan holds at least one part.
inline constexpr int kMaxWholes = kMaxParts;

// Part-type slots of a job (the window feeds 18 of them) and positions of a cutting pattern (its
// pieces, then at least one 0) are two limits that happen to be equal: a pattern's positions
// follow from the pieces a whole holds, the slots from the job's layout.
inline constexpr int kTypeSlots = 30;
inline constexpr int kPositions = kMaxPiecesPerWhole + 1;

// The search counts open parts in 16 bits and names part types and pieces of a run in 8.
static_assert(kMaxParts <= std::numeric_limits<std::uint16_t>::max());
static_assert(kTypeSlots <= std::numeric_limits<std::uint8_t>::max());
static_assert(kMaxPiecesPerWhole <= std::numeric_limits<std::uint8_t>::max());

}  // namespace spaltwerk::engine
