#include <spaltwerk/tools/minimum_run.h>

#include <memory>

#include <spaltwerk/engine/job.h>

#include "minimum_plugin_loader.h"

namespace spaltwerk::tools {

namespace {

// The plugin's plain tables stand for the engine's: one slot per part type and per position.
static_assert(kSpaltwerkMinimumSlots == engine::kTypeSlots);
static_assert(kSpaltwerkMinimumSlots == engine::kPositions);
static_assert(kSpaltwerkMinimumWholes == engine::kMaxWholes);

// The accepted job, sorted as the search sees it, with the plan to fall back on.
struct PluginJob {
    SpaltwerkMinimumJob job{};
    std::vector<SpaltwerkMinimumWhole> fallback;
};

std::unique_ptr<PluginJob> pluginJobOf(const engine::JobFields& fields) {
    engine::Job job = engine::readJob(fields);
    engine::checkAndSortJob(job);
    auto given = std::make_unique<PluginJob>();
    given->job.wholeSize = job.wholeSize;
    given->job.lossPerCut = job.lossPerCut;
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        given->job.sizes[t] = job.sizes[t];
        given->job.counts[t] = job.counts[t];
    }
    return given;
}

}  // namespace

MinimumOutcome findMinimumPlan(const engine::JobFields& fields,
                               const std::vector<engine::PatternRow>& windowPlan) {
    const SpaltwerkMinimumApi& plugin = minimumPlugin();
    std::unique_ptr<PluginJob> given = pluginJobOf(fields);
    for (const engine::PatternRow& row : windowPlan) {
        SpaltwerkMinimumWhole& whole = given->fallback.emplace_back();
        for (int p = 1; p <= kSpaltwerkMinimumSlots; ++p) {
            whole.pieces[p] = row[p];
        }
    }
    given->job.fallbackWholes = static_cast<int32_t>(given->fallback.size());
    given->job.fallback = given->fallback.data();

    auto result = std::make_unique<SpaltwerkMinimumResult>();
    if (plugin.findMinimumPlan(&given->job, result.get()) != 0) {
        throw SolverUnavailable("the solver plugin failed on this job");
    }
    MinimumOutcome outcome;
    outcome.lowerBound = result->lowerBound;
    outcome.proven = result->proven != 0;
    for (int w = 1; w <= result->wholeCount; ++w) {
        engine::PatternRow& row = outcome.wholes.emplace_back();
        std::int64_t rest = given->job.wholeSize;
        for (int p = 1; p <= engine::kPositions; ++p) {
            row[p] = result->wholes[w].pieces[p];
            rest -= row[p];
        }
        outcome.waste += rest;
    }
    return outcome;
}

int findLowerBound(const engine::JobFields& fields) {
    const SpaltwerkMinimumApi& plugin = minimumPlugin();
    const std::unique_ptr<PluginJob> given = pluginJobOf(fields);
    int32_t bound = 0;
    if (plugin.findLowerBound(&given->job, &bound) != 0) {
        throw SolverUnavailable("the solver plugin failed on this job");
    }
    return bound;
}

}  // namespace spaltwerk::tools
