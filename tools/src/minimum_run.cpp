#include <spaltwerk/tools/minimum_run.h>

#include <memory>
#include <vector>

#include "minimum_plugin_loader.h"

namespace spaltwerk::tools {

namespace {

// The plugin's plain tables stand for the engine's: one slot per part type and per position.
static_assert(kSpaltwerkMinimumSlots == engine::kTypeSlots);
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
            given->fallback.back().pieces[p + 1] = whole.pieces[p].size;
        }
    }
    given->job.fallbackWholes = static_cast<int32_t>(given->fallback.size());
    given->job.fallback = given->fallback.data();

    auto result = std::make_unique<SpaltwerkMinimumResult>();
    if (plugin.findMinimumPlan(&given->job, result.get()) != 0) {
        throw SolverUnavailable("the solver plugin failed on this job");
    }
    std::vector<engine::PieceSizes> wholes;
    for (int w = 1; w <= result->wholeCount; ++w) {
        engine::PieceSizes& sizes = wholes.emplace_back();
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
    const std::unique_ptr<PluginJob> given = pluginJobOf(acceptedJob);
    int32_t bound = 0;
    if (plugin.findLowerBound(&given->job, &bound) != 0) {
        throw SolverUnavailable("the solver plugin failed on this job");
    }
    return bound;
}

namespace {

SpaltwerkCutListPlan planThroughPlugin(const engine::CutList& cutList) {
    std::vector<SpaltwerkCutListStock> stock;
    for (const engine::StockType& type : cutList.stock) {
        stock.push_back({type.size.thousandths, type.count.value_or(-1),
                         engine::costOf(type).thousandths});
    }
    std::vector<SpaltwerkCutListPart> parts;
    for (const engine::PartType& type : cutList.parts) {
        parts.push_back({type.size.thousandths, type.count});
    }
    const SpaltwerkCutList given{cutList.lossPerCut.thousandths,
                                 cutList.trim.thousandths,
                                 static_cast<int32_t>(stock.size()),
                                 stock.data(),
                                 static_cast<int32_t>(parts.size()),
                                 parts.data()};
    SpaltwerkCutListPlan plan{};
    if (minimumPlugin().planCutList(&given, &plan) != 0) {
        throw SolverUnavailable("the solver plugin failed on this cut list");
    }
    return plan;
}

minimum::CutListOutcome outcomeOf(const SpaltwerkCutListPlan& plan) {
    if (plan.planned == 0) {
        minimum::StockShortage shortage;
        shortage.proven = plan.proven != 0;
        for (int32_t i = 0; i < plan.leftOverCount; ++i) {
            shortage.leftOver.push_back(
                {static_cast<std::size_t>(plan.leftOverParts[i]), plan.leftOverCounts[i]});
        }
        return shortage;
    }
    minimum::CutListSolution solution;
    solution.proven = plan.proven != 0;
    solution.cost.thousandths = plan.cost;
    solution.lowerBound.thousandths = plan.lowerBound;
    for (int32_t w = 0; w < plan.wholeCount; ++w) {
        engine::CutWhole& whole = solution.plan.wholes.emplace_back();
        whole.stock = static_cast<std::size_t>(plan.wholeStock[w]);
        for (int32_t p = plan.wholeStart[w]; p < plan.wholeStart[w + 1]; ++p) {
            whole.pieces.push_back(static_cast<std::size_t>(plan.pieces[p]));
        }
    }
    return solution;
}

}  // namespace

minimum::CutListOutcome solveCutList(const engine::CutList& acceptedCutList) {
    SpaltwerkCutListPlan plan = planThroughPlugin(acceptedCutList);
    // Released whatever happens to the copy: the arrays are the plugin's.
    const std::unique_ptr<SpaltwerkCutListPlan, void (*)(SpaltwerkCutListPlan*)> release(
        &plan, minimumPlugin().releaseCutListPlan);
    return outcomeOf(plan);
}

}  // namespace spaltwerk::tools
