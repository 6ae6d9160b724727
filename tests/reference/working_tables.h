#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/search.h>

namespace spaltwerk::reference {

using engine::DemandRow;
using engine::kMaxPiecesPerWhole;
using engine::kMaxWholes;
using engine::kPositions;
using engine::kStepLimit;
using engine::kTypeSlots;
using engine::PatternRow;
using engine::sortDemandRow;

inline constexpr int kCarryRow = kMaxWholes + 1;  // row 1025 of the four large tables
inline constexpr int kCandidateSlots = 30;
// Above every total rest a job can reach, so that the first complete plan always becomes best.
inline constexpr std::int64_t kNoPlanYet = std::numeric_limits<std::int64_t>::max();

using CandidateBlock = std::array<PatternRow, kCandidateSlots + 1>;  // candidate slots 1..30

// The fixed tables of one Calculate, created zeroed at its start and dropped at its end.
// Every index starts at 1, as in the steps that use them. About 8 MB: allocate on the heap.
struct WorkingTables {
    // Demand rows: the parts still open before whole w is cut; row 1025 is the carry row.
    std::array<DemandRow, kCarryRow + 1> demandSize{};
    std::array<DemandRow, kCarryRow + 1> demandCount{};

    // Candidate lists of every whole.
    std::array<CandidateBlock, kCarryRow + 1> candSize{};
    std::array<CandidateBlock, kCarryRow + 1> candType{};
    std::array<std::int32_t, kCarryRow + 1> candLast{};
    std::array<std::int32_t, kCandidateSlots + 1> candPieces{};

    // Search path and best plan.
    std::array<std::int32_t, kCarryRow + 1> candTried{};
    std::array<std::int32_t, kCarryRow + 1> repeatFlag{};
    std::array<std::int64_t, kMaxWholes + 1> cumWaste{};  // [0..1024]
    std::array<PatternRow, kMaxWholes + 1> planPattern{};
    std::array<PatternRow, kMaxWholes + 1> bestPlan{};
    std::int64_t bestWaste = kNoPlanYet;
    std::int64_t bestWasteBeforeLast = kNoPlanYet;
    std::int32_t stepCount = 0;
    DemandRow repeatBudget{};

    // Pattern under construction.
    PatternRow patSize{};
    PatternRow patType{};
    DemandRow usedCount{};
    std::array<std::int64_t, kPositions + 1> runLength{};

    // Scalars.
    std::int32_t wholeSize = 0;
    std::int32_t lossPerCut = 0;
    std::int32_t curWhole = 0;
    std::int32_t prevWhole = 0;
    std::int32_t candIndex = 0;
    std::int32_t savedCandLast = 0;
    std::int32_t lastType = 0;
};

}  // namespace spaltwerk::reference
