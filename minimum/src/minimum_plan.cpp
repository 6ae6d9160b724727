#include <spaltwerk/minimum/minimum_plan.h>

#include <algorithm>

#include "column_generation.h"
#include "column_integer_program.h"
#include "cutting_instance.h"
#include "largest_rest.h"
#include "plan_building.h"
#include "relaxation_dive.h"

namespace spaltwerk::minimum {

namespace {

std::vector<int> demandOf(const CuttingInstance& instance) {
    std::vector<int> demand;
    for (const PartType& type : instance.types) {
        demand.push_back(type.count);
    }
    return demand;
}

// The fallback plan when it is a valid plan of the job, else (or when fewer) first fit.
std::vector<TypeCounts> startingPlan(const CuttingInstance& instance,
                                     const engine::Plan& fallbackPlan) {
    std::vector<TypeCounts> given;
    for (const Pattern& whole : engine::pieceSizesOf(fallbackPlan)) {
        given.push_back(countsOf(instance, whole));
    }
    std::vector<TypeCounts> greedy = firstFitDecreasing(instance);
    if (!isPlanOf(instance, given) || greedy.size() < given.size()) {
        return greedy;
    }
    return given;
}

// The solution on the columns, as often each is cut, that the starting plan is.
std::vector<int> columnUse(const std::vector<TypeCounts>& columns, const PatternUse& plan) {
    std::vector<int> use(columns.size(), 0);
    for (std::size_t p = 0; p < plan.patterns.size(); ++p) {
        const auto column = std::find(columns.begin(), columns.end(), plan.patterns[p]);
        if (column != columns.end()) {
            use[static_cast<std::size_t>(column - columns.begin())] = plan.counts[p];
        }
    }
    return use;
}

}  // namespace

MinimumPlan findMinimumPlan(const engine::CheckedJob& acceptedJob, const engine::Plan& fallbackPlan,
                            const WorkLimits& limits) {
    const CuttingInstance instance = makeInstance(acceptedJob.sorted);
    const std::vector<int> demand = demandOf(instance);
    std::vector<TypeCounts> best = startingPlan(instance, fallbackPlan);
    const PatternUse start = distinctPatterns(best);

    const LinearRelaxation relaxation =
        solveRelaxation(instance, demand, start.patterns, static_cast<int>(best.size()), limits);
    int diveStepsLeft = limits.diveSteps;
    for (DiveStep step : {DiveStep::EveryWholeUse, DiveStep::MostUsed}) {
        if (relaxation.lowerBound < static_cast<int>(best.size())) {
            if (std::optional<std::vector<TypeCounts>> dived =
                    diveForPlan(instance, relaxation, step, static_cast<int>(best.size()), limits,
                                diveStepsLeft)) {
                best = std::move(*dived);
            }
        }
    }
    if (relaxation.lowerBound < static_cast<int>(best.size())) {
        const std::vector<int> counts = solveOnColumns(
            relaxation.columns, demand, columnUse(relaxation.columns, start), limits.integerNodes);
        std::optional<std::vector<TypeCounts>> found =
            wholesFromColumns(instance, relaxation.columns, counts);
        if (found && found->size() < best.size() && isPlanOf(instance, *found)) {
            best = std::move(*found);
        }
    }
    enlargeLargestRest(instance, best, limits.improvementPasses);

    MinimumPlan minimum;
    minimum.plan = engine::makePlan(acceptedJob.typed, reportOrder(instance, best));
    minimum.lowerBound = relaxation.lowerBound;
    minimum.proven = static_cast<int>(minimum.plan.wholes.size()) == minimum.lowerBound;
    return minimum;
}

int findLowerBound(const engine::Job& sortedJob, const WorkLimits& limits) {
    const CuttingInstance instance = makeInstance(sortedJob);
    const std::vector<TypeCounts> greedy = firstFitDecreasing(instance);
    return solveRelaxation(instance, demandOf(instance), distinctPatterns(greedy).patterns,
                           static_cast<int>(greedy.size()), limits)
        .lowerBound;
}

}  // namespace spaltwerk::minimum
