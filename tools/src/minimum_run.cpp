/*
 * Carries jobs to the solver plugin and its answers back into engine types. For a window job,
 * pluginJobOf copies the checked job into flat tables, which findMinimumPlan and findLowerBound
 * pass on; solveCutList hands over pointers to the C++ objects themselves. Return codes other than
 * 0 become exceptions here.
 */
#include <spaltwerk/tools/minimum_run.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "minimum_plugin_loader.h"

namespace spaltwerk::tools {

namespace {

// The plugin's plain tables stand for the engine's: one slot per part type and per position.
static_assert(kSpaltwerkMinimumSlots == engine::kTypeSlots);
// The loops below index the plugin's arrays by the engine's limits, so a mismatch could run past
// their ends; it stops the build instead.
static_assert(kSpaltwerkMinimumSlots == engine::kPositions);
static_assert(kSpaltwerkMinimumWholes == engine::kMaxWholes);

// The accepted job, as typed and sorted, with the plan to fall back on.
struct PluginJob {
    SpaltwerkMinimumJob job{};
    std::vector<SpaltwerkMinimumWhole> fallback;
};

std::unique_ptr<PluginJob> pluginJobOf(const engine::CheckedJob& acceptedJob) {
    auto given = std::make_unique<PluginJob>();
    given->job.wholeSize = acceptedJob.sorted.wholeSize;
    given->job.lossPerCut = acceptedJob.sorted.lossPerCut;
    // Slots count from 1 on both sides; slot 0 keeps the zero from job{}.
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        given->job.typedSizes[t] = acceptedJob.typed.sizes[t];
        given->job.typedCounts[t] = acceptedJob.typed.counts[t];
        given->job.sizes[t] = acceptedJob.sorted.sizes[t];
        given->job.counts[t] = acceptedJob.sorted.counts[t];
    }
    return given;
}

}  // namespace

minimum::MinimumPlan findMinimumPlan(const engine::Calculation& accepted) {
    const SpaltwerkMinimumApi& plugin = minimumPlugin();
    std::unique_ptr<PluginJob> given = pluginJobOf(accepted.job);
    for (const engine::PlannedWhole& whole : accepted.plan.wholes) {
        given->fallback.push_back(SpaltwerkMinimumWhole{});
        for (std::size_t p = 0; p < whole.pieces.size(); ++p) {
            // The engine's pieces count from 0 and the plugin's from 1, hence p + 1. Slots not
            // filled stay 0.
            given->fallback.back().pieces[p + 1] = whole.pieces[p].size;
        }
    }
    given->job.fallbackWholes = static_cast<int32_t>(given->fallback.size());
    // Taken only after the last push_back, because a growing vector moves its elements and would
    // leave the pointer dangling.
    given->job.fallback = given->fallback.data();

    auto result = std::make_unique<SpaltwerkMinimumResult>();
    if (plugin.findMinimumPlan(&given->job, result.get()) != 0) {
        throw SolverUnavailable("the solver plugin failed on this job");
    }
    std::vector<engine::PieceSizes> wholes;
    for (int w = 1; w <= result->wholeCount; ++w) {
        engine::PieceSizes& sizes = wholes.emplace_back();
        // A size of 0 ends the whole. The slot limit is tested first, so a full whole is not read
        // past its last slot.
        for (int p = 1; p <= kSpaltwerkMinimumSlots && result->wholes[w].pieces[p] > 0; ++p) {
            sizes.push_back(result->wholes[w].pieces[p]);
        }
    }
    return {.plan = engine::makePlan(accepted.job.typed, wholes),
            .lowerBound = result->lowerBound,
            .proven = result->proven != 0};
}

int findLowerBound(const engine::CheckedJob& acceptedJob) {
    const SpaltwerkMinimumApi& plugin = minimumPlugin();
    // No fallback is filled in here: its count stays 0 and its pointer null.
    const std::unique_ptr<PluginJob> given = pluginJobOf(acceptedJob);
    int32_t bound = 0;
    if (plugin.findLowerBound(&given->job, &bound) != 0) {
        throw SolverUnavailable("the solver plugin failed on this job");
    }
    return bound;
}

minimum::CutListOutcome solveCutList(const engine::CheckedCutList& cutList,
                                     const minimum::WorkLimits& limits) {
    std::optional<minimum::CutListOutcome> outcome;
    // C++ types cross the library's border here, so both sides need the same layouts; openPlugin's
    // comparison of build keys guards this.
    const int failed = minimumPlugin().planCutList(&cutList, &limits, &outcome);
    if (failed == 2) {
        throw std::logic_error("the solver's plan breaks a rule of the cut list");
    }
    // Code 0 with an empty outcome counts as a failure too, since it must not be dereferenced
    // below.
    if (failed != 0 || !outcome) {
        throw SolverUnavailable("the solver plugin failed on this cut list");
    }
    return std::move(*outcome);
}

}  // namespace spaltwerk::tools
