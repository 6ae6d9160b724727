#pragma once

#include <array>
#include <cstdint>

#include <spaltwerk/engine/limits.h>

namespace spaltwerk::engine {

// The search's records are plain data and never cleared: every field is written before it is
// read, and only the part that a count names is ever read (slots 1..lastType, runs 0..runs-1,
// candidates 1..candLast). Their tables are made without writing them, so that a run touches
// memory only where it goes.

// Candidates of one whole: their piece counts rise strictly from slot to slot, from 1 to at most
// kMaxPiecesPerWhole, so a whole never has more candidates than a whole has pieces.
inline constexpr int kCandidateSlots = kMaxPiecesPerWhole;

// The open part types of a demand row in the order of its sort, largest size first: slots
// 1..lastType, each with its size, its open count and the job type it stands for.
struct OpenRow {
    int lastType;
    std::array<std::int32_t, kTypeSlots + 1> size;
    std::array<std::int32_t, kTypeSlots + 1> count;
    std::array<std::uint8_t, kTypeSlots + 1> jobType;
};

// A cutting pattern as runs of equal pieces, largest first: run r holds pieces[r] pieces of
// the part type named type[r].
struct PatternRuns {
    int runs;
    std::array<std::uint8_t, kMaxPiecesPerWhole> type;
    std::array<std::uint8_t, kMaxPiecesPerWhole> pieces;
};

// The candidates of one whole: strictly more pieces from one slot to the next. A candidate
// names its part types by their slot in the whole's OpenRow.
struct CandidateList {
    int candLast;
    std::array<std::int32_t, kCandidateSlots + 1> candPieces;
    std::array<PatternRuns, kCandidateSlots + 1> candType;
};

}  // namespace spaltwerk::engine
