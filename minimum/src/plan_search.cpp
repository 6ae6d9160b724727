/*
 * Looks for the cheapest plan in stages, each of which offers its result to one Incumbent whose
 * cost is the mark for the next. They build on the columns and bounds of a single first
 * relaxation, and the relaxation, the dives and branch and price draw on the same SearchWork. The
 * costlier stages run only while a gap is open. The plan is improved in place at the very end,
 * after its cost has been read for the last time.
 */
#include "plan_search.h"

#include <algorithm>
#include <limits>

#include "branch_and_price.h"
#include "column_generation.h"
#include "column_integer_program.h"
#include "largest_rest.h"
#include "plan_building.h"
#include "relaxation_dive.h"
#include "whole_emptying.h"

namespace spaltwerk::minimum {

namespace {

// As a mark to beat, the largest value lets the first valid plan through whatever it costs, short
// of this value itself.
constexpr std::int64_t kNoPlan = std::numeric_limits<std::int64_t>::max();

// The solution on the columns, as often each is cut, that the plan is; empty where a pattern of
// the plan is no column.
std::vector<int> columnUse(const std::vector<StockPattern>& columns, const PatternUse& plan) {
    std::vector<int> use(columns.size(), 0);
    for (std::size_t p = 0; p < plan.patterns.size(); ++p) {
        const auto column = std::find(columns.begin(), columns.end(), plan.patterns[p]);
        if (column == columns.end()) {
            // Without one of its patterns the counts would no longer make up the plan, so no
            // partial solution is returned.
            return {};
        }
        use[static_cast<std::size_t>(column - columns.begin())] = plan.counts[p];
    }
    return use;
}

// The best plan so far and its cost.
class Incumbent {
  public:
    // The start goes through offer like any other plan, so one that fails isPlanOf is not taken
    // over.
    explicit Incumbent(const CuttingInstance& instance, const std::optional<Wholes>& start)
        : instance_(instance) {
        if (start) {
            offer(*start);
        }
    }

    // The cost is compared first, so isPlanOf runs only for a plan that would win. At equal cost
    // the earlier plan stays.
    void offer(Wholes wholes) {
        const std::int64_t cost = costOf(instance_, wholes);
        if (cost < cost_ && isPlanOf(instance_, wholes)) {
            cost_ = cost;
            plan_ = std::move(wholes);
        }
    }

    std::int64_t cost() const { return cost_; }
    // Gives access for changes in place. cost_ does not follow them, so cost() must be read before
    // the plan is altered.
    std::optional<Wholes>& plan() { return plan_; }

  private:
    const CuttingInstance& instance_;
    std::int64_t cost_ = kNoPlan;
    std::optional<Wholes> plan_;
};

}  // namespace

PlanSearchResult searchCheapestPlan(const CuttingInstance& instance,
                                    const std::optional<Wholes>& start, const WorkLimits& limits) {
    Incumbent best(instance, start);
    SearchWork work(limits);
    const PatternUse started = distinctPatterns(start.value_or(Wholes{}));
    const LinearRelaxation relaxation =
        solveRelaxation(instance, wholeProblem(instance), started.patterns, best.cost(), work);
    PlanSearchResult result;
    for (std::size_t c = 0; c < relaxation.columns.size(); ++c) {
        // Uses at or below the tolerance are numerical noise around zero and do not count as used.
        if (relaxation.usage[c] > 1e-9) {
            result.columns.push_back(relaxation.columns[c]);
        }
    }
    // Two bounds are in play: priceBound is held against priceOf, relaxation.lowerBound against
    // the full cost. They must not be swapped.
    result.lowerBound = relaxation.priceBound;
    result.relaxationBound = relaxation.priceBound;
    if (relaxation.infeasible) {
        result.infeasible = true;
        return result;
    }
    // Worth searching on while a plan could cost less and its price is not proven: where only
    // the count of wholes could fall, the rounding has done what is worth the time.
    const auto open = [&] {
        // Reads best and result by reference, so each call judges the state after the stage before
        // it.
        return relaxation.lowerBound < best.cost() &&
               !(best.plan() && priceOf(instance, *best.plan()) <= result.lowerBound);
    };
    if (relaxation.lowerBound < best.cost()) {
        if (std::optional<Wholes> rounded =
                roundedDownPlan(instance, relaxation.columns, relaxation.usage, best.cost())) {
            best.offer(std::move(*rounded));
        }
    }
    // One budget for both dives: the second gets only the steps that the first has left.
    int diveStepsLeft = limits.diveSteps;
    for (const DiveStep step : {DiveStep::EveryWholeUse, DiveStep::MostUsed}) {
        if (open()) {
            if (std::optional<Wholes> dived =
                    diveForPlan(instance, relaxation, step, best.cost(), work, diveStepsLeft)) {
                best.offer(std::move(*dived));
            }
        }
    }
    if (open() && limits.integerNodes > 0) {
        // Passes the start plan along as counts on the columns, or an empty list where one of its
        // patterns is no column.
        const std::vector<int> counts =
            solveOnColumns(instance, relaxation.columns, columnUse(relaxation.columns, started),
                           limits.integerNodes);
        if (!counts.empty()) {
            if (std::optional<Wholes> found =
                    wholesFromColumns(instance, relaxation.columns, counts)) {
                best.offer(std::move(*found));
            }
        }
    }
    if (open() && limits.branchNodes > 0) {
        BranchAndPriceResult searched =
            branchAndPrice(instance, relaxation.columns, best.cost(), work);
        if (searched.plan) {
            best.offer(std::move(*searched.plan));
        }
        // The search went through to its end with best.cost() as the mark. With no plan in hand,
        // that proves there is none.
        if (searched.exhausted) {
            if (!best.plan()) {
                result.infeasible = true;
                return result;
            }
            // No plan costs less, and so none has a lower price.
            result.lowerBound = priceOf(instance, *best.plan());
        }
    }
    if (best.plan()) {
        // Emptying a whole lowers the cost: nothing to gain where it meets the bound.
        if (best.cost() > relaxation.lowerBound) {
            emptyWholes(instance, *best.plan(), limits.emptyingChecks);
        }
        enlargeLargestRest(instance, *best.plan(), limits.improvementPasses);
        result.plan = std::move(best.plan());
        // The steps above may have changed the plan's price; the bound returned must not stand
        // above it.
        result.lowerBound = std::min(result.lowerBound, priceOf(instance, *result.plan));
    }
    return result;
}

// start has to be a valid plan, because its cost goes into the relaxation as the mark and its
// patterns as the first columns.
std::int64_t searchLowerBound(const CuttingInstance& instance, const Wholes& start,
                              const WorkLimits& limits) {
    SearchWork work(limits);
    return solveRelaxation(instance, wholeProblem(instance), distinctPatterns(start).patterns,
                           costOf(instance, start), work)
        .priceBound;
}

}  // namespace spaltwerk::minimum
