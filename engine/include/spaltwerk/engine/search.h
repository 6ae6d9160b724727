#pragma once

#include <array>
#include <cstdint>

#include <spaltwerk/engine/job.h>

namespace spaltwerk::engine {

inline constexpr int kMaxWholes = 1024;
inline constexpr int kPositions = 30;
inline constexpr int kStepLimit = 80000;

using PatternRow = std::array<std::int32_t, kPositions + 1>;  // piece sizes by position 1..30
using PlanRows = std::array<PatternRow, kMaxWholes + 1>;      // wholes 1..1024

// What the distribution search hands to the report.
struct SearchResult {
    PlanRows bestPlan{};     // rows after the plan's last whole are 0
    std::int32_t steps = 0;  // forward steps completed
    bool stepLimitReached = false;
    std::int64_t waste = 0;            // total rest of bestPlan
    std::int64_t wasteBeforeLast = 0;  // its rest before the last whole
};

// The search over wholes with backtracking on an accepted, sorted job: every combination of
// kept candidates in depth-first order, or the first 80000 forward steps of it; the best plan
// has the fewest wholes, then the largest rest in the last whole, then was found first.
void searchBestPlan(const Job& sortedJob, SearchResult& result);

}  // namespace spaltwerk::engine
