#pragma once

#include <cstdint>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/limits.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

// What the distribution search finds.
struct SearchResult {
    std::vector<PatternRow> wholes;  // the best plan: whole w at [w - 1]
    std::int32_t steps = 0;          // forward steps completed
    bool stepLimitReached = false;
    std::int64_t waste = 0;            // total rest of the plan
    std::int64_t wasteBeforeLast = 0;  // its rest before the last whole
};

// The search over wholes with backtracking on an accepted, sorted job: every combination of
// kept candidates in depth-first order, or the first 80000 forward steps of it; the best plan
// has the fewest wholes, then the largest rest in the last whole, then was found first. Its
// working memory is sized from the job and made before the search starts; the search itself
// allocates nothing.
SearchResult searchBestPlan(const Job& sortedJob);

}  // namespace spaltwerk::engine
