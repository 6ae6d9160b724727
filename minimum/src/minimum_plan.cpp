/*
 * Turns a window job into a cutting instance with a single stock type, searches it for the
 * cheapest plan and converts the wholes found back into piece sizes for an engine plan. The search
 * begins from the fallback plan or a first-fit plan, so there is a plan to report even when the
 * search returns none. A type's position in the instance links the steps: pattern counts are
 * indexed by it, and pieces are matched to it by size.
 */
#include <spaltwerk/minimum/minimum_plan.h>

#include <algorithm>

#include "cutting_instance.h"
#include "largest_rest.h"
#include "plan_building.h"
#include "plan_search.h"

namespace spaltwerk::minimum {

namespace {

// The window's job: one stock type of the whole size, as many wholes as needed, each counted
// once; the window's rule of what a whole may hold.
CuttingInstance windowInstance(const engine::Job& sortedJob) {
    CuttingInstance instance;
    // Must come before the loop, which reads the rule back from stocks[0] to work out each type's
    // length.
    instance.stocks.push_back({engine::wholeRuleOf(sortedJob), std::nullopt, 1, 1});
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        // Slots are numbered from 1; one without a size or a count gets no type, so positions in
        // types can differ from slot numbers.
        if (sortedJob.sizes[t] >= 1 && sortedJob.counts[t] >= 1) {
            instance.types.push_back({sortedJob.sizes[t],
                                      instance.stocks[0].rule.pieceLength(sortedJob.sizes[t]),
                                      sortedJob.counts[t]});
            instance.parts += sortedJob.counts[t];
        }
    }
    return instance;
}

// A whole's piece sizes largest first, and back; sizes that are no type give none.
engine::PieceSizes piecesOf(const CuttingInstance& instance, const StockPattern& whole) {
    engine::PieceSizes pieces;
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        // Follows the order of the types, which is that of the sorted job: sizes 500 and 300 with
        // counts 2 and 1 give 500, 500, 300.
        pieces.insert(pieces.end(), static_cast<std::size_t>(whole.counts[t]),
                      static_cast<std::int32_t>(instance.types[t].size));
    }
    return pieces;
}

std::optional<StockPattern> wholeOf(const CuttingInstance& instance,
                                    const engine::PieceSizes& pieces) {
    StockPattern whole{0, TypeCounts(instance.types.size(), 0)};
    for (const std::int32_t piece : pieces) {
        const auto type = std::find_if(instance.types.begin(), instance.types.end(),
                                       [piece](const PartType& t) { return t.size == piece; });
        if (type == instance.types.end()) {
            return std::nullopt;
        }
        ++whole.counts[static_cast<std::size_t>(type - instance.types.begin())];
    }
    return whole;
}

// The fallback plan when it is a valid plan of the job, else (or when fewer) first fit.
Wholes startingPlan(const CuttingInstance& instance, const engine::Plan& fallbackPlan) {
    Wholes given;
    for (const engine::PieceSizes& pieces : engine::pieceSizesOf(fallbackPlan)) {
        if (std::optional<StockPattern> whole = wholeOf(instance, pieces)) {
            given.push_back(std::move(*whole));
        } else {
            // One piece of unknown size discards the whole fallback plan, since the wholes read so
            // far would not cover the job; the empty list then selects first fit below.
            given.clear();
            break;
        }
    }
    Wholes greedy = firstFitDecreasing(instance);
    // On a tie the fallback plan stays: with 5 wholes given, first fit replaces it at 4 but not at
    // 5.
    if (given.empty() || !isPlanOf(instance, given) || greedy.size() < given.size()) {
        return greedy;
    }
    return given;
}

}  // namespace

MinimumPlan findMinimumPlan(const engine::CheckedJob& acceptedJob, const engine::Plan& fallbackPlan,
                            const WorkLimits& limits) {
    const CuttingInstance instance = windowInstance(acceptedJob.sorted);
    const Wholes start = startingPlan(instance, fallbackPlan);
    const PlanSearchResult searched = searchCheapestPlan(instance, start, limits);
    // Never none: the start is a plan.
    const Wholes& wholes = searched.plan ? *searched.plan : start;
    std::vector<engine::PieceSizes> report;
    for (const StockPattern& whole : windowReportOrder(instance, wholes)) {
        report.push_back(piecesOf(instance, whole));
    }
    MinimumPlan minimum;
    // Built from the job as typed, not the sorted one that the search worked on.
    minimum.plan = engine::makePlan(acceptedJob.typed, report);
    minimum.lowerBound = static_cast<int>(searched.lowerBound);
    minimum.relaxationBound = static_cast<int>(searched.relaxationBound);
    // Counts the wholes of the finished plan: 7 wholes against a lower bound of 7 is proven,
    // against 6 it is not.
    minimum.proven = static_cast<int>(minimum.plan.wholes.size()) == minimum.lowerBound;
    return minimum;
}

int findLowerBound(const engine::Job& sortedJob, const WorkLimits& limits) {
    const CuttingInstance instance = windowInstance(sortedJob);
    return static_cast<int>(searchLowerBound(instance, firstFitDecreasing(instance), limits));
}

}  // namespace spaltwerk::minimum
