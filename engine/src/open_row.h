#pragma once

#include <array>
#include <cstdint>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/search.h>

namespace spaltwerk::engine {

inline constexpr int kCandidateSlots = 30;

// The open part types of a demand row in the order of its sort, largest size first: slots
// 1..lastType, each with its size, its open count and the job type it stands for.
// Plain data: only slots 1..lastType are ever read.
struct OpenRow {
    int lastType;
    std::array<std::int32_t, kTypeSlots + 1> size;
    std::array<std::int32_t, kTypeSlots + 1> count;
    std::array<std::uint8_t, kTypeSlots + 1> jobType;
};

// A cutting pattern as runs of equal pieces, largest first: run r holds pieces[r] pieces of
// the part type named type[r]. Plain data: only runs 0..runs-1 are ever read.
struct PatternRuns {
    int runs;
    std::array<std::uint8_t, kMaxPiecesPerWhole> type;
    std::array<std::uint8_t, kMaxPiecesPerWhole> pieces;
};

// The candidates of one whole: strictly more pieces from one slot to the next. A candidate
// names its part types by their slot in the whole's OpenRow. Plain data: only kept
// candidates are ever read.
struct CandidateList {
    int candLast;
    std::array<std::int32_t, kCandidateSlots + 1> candPieces;
    std::array<PatternRuns, kCandidateSlots + 1> candType;
};

}  // namespace spaltwerk::engine
