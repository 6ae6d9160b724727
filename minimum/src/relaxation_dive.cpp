/*
 * Turns a fractional relaxation into a plan by turns: cut some columns, then solve again for what
 * is open, starting from the old columns capped to it. cutColumn keeps open and wholes in step.
 * Each round cuts at least one whole or gives up, so the dive ends.
 */
#include "relaxation_dive.h"

#include "plan_building.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spaltwerk::minimum {


std::optional<Wholes> diveForPlan(const CuttingInstance& instance,
                                  const LinearRelaxation& relaxation, DiveStep step,
                                  std::int64_t beat, SearchWork& work, int& stepsLeft) {
    OpenProblem open = wholeProblem(instance);
    Wholes wholes;
    LinearRelaxation current = relaxation;
    for (;;) {
        int cut = 0;
        if (step == DiveStep::EveryWholeUse) {
            for (std::size_t c = 0; c < current.columns.size(); ++c) {
                const int times = wholeUses(current.usage[c]);
                cut += cutColumn(instance, current.columns[c], times, open, wholes);
            }
        }
        // MostUsed always comes here, as cut is still 0. With uses of 0.6 and 0.4 the first column
        // is cut once, though it is not used whole.
        if (cut == 0) {
            const auto most = std::max_element(current.usage.begin(), current.usage.end());
            if (most == current.usage.end()) {
                return std::nullopt;
            }
            const std::size_t c = static_cast<std::size_t>(most - current.usage.begin());
            const int times = std::max(1, wholeUses(*most));
            if (cutColumn(instance, current.columns[c], times, open, wholes) == 0) {
                return std::nullopt;
            }
        }
        if (open.done()) {
            break;
        }
        // Tested before it is lowered: a value of 2 allows two more relaxations. The caller's own
        // counter falls.
        if (stepsLeft-- <= 0 || work.exhausted()) {
            return std::nullopt;
        }
        std::vector<StockPattern> start;
        for (const StockPattern& column : current.columns) {
            if (std::optional<StockPattern> capped = cappedToOpen(instance, column, open)) {
                start.push_back(*capped);
            }
        }
        current = solveRelaxation(instance, open, start,
                                  std::numeric_limits<std::int64_t>::max(), work);
        // 300 already cut and a bound of 210 for the rest cannot beat 500, so the dive stops
        // early.
        if (current.infeasible || costOf(instance, wholes) + current.lowerBound >= beat) {
            return std::nullopt;
        }
    }
    // The last round leaves the loop before the test on the bound, so the finished plan is checked
    // here.
    if (costOf(instance, wholes) >= beat) {
        return std::nullopt;
    }
    return wholes;
}

}  // namespace spaltwerk::minimum
