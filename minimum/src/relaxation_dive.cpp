#include "relaxation_dive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spaltwerk::minimum {

namespace {

constexpr double kWhole = 1e-9;  // a value this close below a whole number counts as it

// The column with no more of each type than is still open; empty when that does not fit, or
// when its stock type is used up.
std::optional<StockPattern> cappedToOpen(const CuttingInstance& instance,
                                         const StockPattern& column, const OpenProblem& open) {
    const std::optional<int>& left = open.stockLeft[column.stock];
    if (left && *left <= 0) {
        return std::nullopt;
    }
    StockPattern capped{column.stock, TypeCounts(column.counts.size())};
    bool any = false;
    for (std::size_t t = 0; t < column.counts.size(); ++t) {
        capped.counts[t] = std::min(column.counts[t], open.demand[t]);
        any = any || capped.counts[t] > 0;
    }
    if (!any || !fits(instance, capped)) {
        return std::nullopt;
    }
    return capped;
}

// Cuts the column up to times times while it still fits the open parts and the stock left; how
// many were cut.
int cutColumn(const CuttingInstance& instance, const StockPattern& column, int times,
              OpenProblem& open, Wholes& wholes) {
    int cut = 0;
    for (; cut < times; ++cut) {
        const std::optional<StockPattern> whole = cappedToOpen(instance, column, open);
        if (!whole) {
            break;
        }
        for (std::size_t t = 0; t < open.demand.size(); ++t) {
            open.demand[t] -= whole->counts[t];
        }
        if (std::optional<int>& left = open.stockLeft[column.stock]) {
            --*left;
        }
        wholes.push_back(*whole);
    }
    return cut;
}

}  // namespace

std::optional<Wholes> diveForPlan(const CuttingInstance& instance,
                                  const LinearRelaxation& relaxation, DiveStep step,
                                  std::int64_t beat, const WorkLimits& limits, int& stepsLeft) {
    OpenProblem open = wholeProblem(instance);
    Wholes wholes;
    LinearRelaxation current = relaxation;
    for (;;) {
        int cut = 0;
        if (step == DiveStep::EveryWholeUse) {
            for (std::size_t c = 0; c < current.columns.size(); ++c) {
                const int times = static_cast<int>(std::floor(current.usage[c] + kWhole));
                cut += cutColumn(instance, current.columns[c], times, open, wholes);
            }
        }
        if (cut == 0) {
            const auto most = std::max_element(current.usage.begin(), current.usage.end());
            if (most == current.usage.end()) {
                return std::nullopt;
            }
            const std::size_t c = static_cast<std::size_t>(most - current.usage.begin());
            const int times = std::max(1, static_cast<int>(std::floor(*most + kWhole)));
            if (cutColumn(instance, current.columns[c], times, open, wholes) == 0) {
                return std::nullopt;
            }
        }
        if (std::all_of(open.demand.begin(), open.demand.end(),
                        [](int parts) { return parts == 0; })) {
            break;
        }
        if (stepsLeft-- <= 0) {
            return std::nullopt;
        }
        std::vector<StockPattern> start;
        for (const StockPattern& column : current.columns) {
            if (std::optional<StockPattern> capped = cappedToOpen(instance, column, open)) {
                start.push_back(*capped);
            }
        }
        current = solveRelaxation(instance, open, start,
                                  std::numeric_limits<std::int64_t>::max(), limits);
        if (current.infeasible || costOf(instance, wholes) + current.lowerBound >= beat) {
            return std::nullopt;
        }
    }
    if (costOf(instance, wholes) >= beat) {
        return std::nullopt;
    }
    return wholes;
}

}  // namespace spaltwerk::minimum
