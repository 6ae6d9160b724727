#include "column_generation.h"

#include <algorithm>
#include <cmath>

#include "dual_bound.h"
#include "pattern_pricing.h"

namespace spaltwerk::minimum {

namespace {

constexpr double kImproving = 1e-9;

// One pattern of each type alone on each stock type it fits, as many as fit, and (for an exact
// demand) a single piece: with them every demand the stock can hold can be met.
std::vector<StockPattern> singleTypeColumns(const CuttingInstance& instance,
                                            const OpenProblem& open, bool exact) {
    std::vector<StockPattern> columns;
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (!open.available(s)) {
            continue;
        }
        for (std::size_t t = 0; t < instance.types.size(); ++t) {
            if (open.demand[t] == 0 || !instance.stocks[s].rule.fits(instance.types[t].length, 1)) {
                continue;
            }
            StockPattern pattern{s, TypeCounts(instance.types.size(), 0)};
            pattern.counts[t] = std::min<std::int64_t>(
                open.demand[t], mostPiecesPerWhole(instance, s, open.demand));
            while (!fits(instance, pattern)) {
                --pattern.counts[t];  // a single piece fits: checked above
            }
            columns.push_back(pattern);
            if (exact) {
                pattern.counts[t] = 1;
                columns.push_back(pattern);
            }
        }
    }
    return columns;
}

}  // namespace

PricingRound::PricingRound(const CuttingInstance& instance, const OpenProblem& open,
                           const RestrictedMaster& master, const WorkLimits& limits,
                           const std::vector<std::set<TypeCounts>>* excluded)
    : patterns_(instance.stocks.size()),
      bestKnown_(instance.stocks.size(), false),
      values_(instance.stocks.size(), 0.0),
      costs_(instance.stocks.size(), 0.0),
      mostWorth_(instance.stocks.size(), 0.0) {
    const std::vector<double> values = master.pieceValues();
    const std::vector<double> stockDuals = master.stockDuals();
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        costs_[s] = static_cast<double>(instance.stocks[s].cost) - stockDuals[s];
        if (!open.available(s)) {
            continue;
        }
        PricedPattern priced =
            priceBestPattern(instance, s, open.demand, values, limits.pricingNodes,
                             excluded == nullptr ? nullptr : &(*excluded)[s]);
        mostWorth_[s] = priced.upperBound;
        if (!priced.pattern.empty()) {
            bestKnown_[s] =
                priced.finished && master.knows({s, priced.pattern});
            patterns_[s] = std::move(priced.pattern);
            values_[s] = priced.value;
        }
    }
}

bool PricingRound::converged() const {
    for (std::size_t s = 0; s < costs_.size(); ++s) {
        if (mostWorth_[s] > costs_[s] + kImproving * std::max(1.0, std::abs(costs_[s])) &&
            !bestKnown_[s]) {
            return false;
        }
    }
    return true;
}

int PricingRound::addImproving(RestrictedMaster& master) const {
    std::vector<StockPattern> improving;
    for (std::size_t s = 0; s < costs_.size(); ++s) {
        if (patterns_[s] &&
            values_[s] > costs_[s] + kImproving * std::max(1.0, std::abs(costs_[s])) &&
            !master.knows({s, *patterns_[s]})) {
            improving.push_back({s, *patterns_[s]});
        }
    }
    master.addAll(improving);
    return static_cast<int>(improving.size());
}

LinearRelaxation solveRelaxation(const CuttingInstance& instance, const OpenProblem& open,
                                 const std::vector<StockPattern>& startColumns,
                                 std::int64_t stopAt, const WorkLimits& limits) {
    LinearRelaxation result;
    const std::int64_t grid = costGrid(instance);
    result.lowerBound = std::min(elementaryBound(instance, open.demand), stopAt);
    RestrictedMaster master(instance, open.demand, open.stockLeft);
    master.addAll(startColumns);
    master.addAll(singleTypeColumns(instance, open, master.exact()));
    while (master.solve()) {
        const PricingRound round(instance, open, master, limits, nullptr);
        const DualBound bound = dualBound(instance, open.demand, open.stockLeft,
                                          master.pieceValues(), round.mostWorth());
        if (bound.infeasible) {
            result.infeasible = true;
            break;
        }
        // A bound beyond a known plan's cost is no number to trust.
        result.lowerBound =
            std::max(result.lowerBound, std::min(roundedBound(bound.cost, grid), stopAt));
        if (round.converged()) {
            result.converged = true;
            break;
        }
        // The bound can rise no further than the rounded-up restricted relaxation.
        if (result.lowerBound >= stopAt ||
            result.lowerBound >= roundedBound(master.objective(), grid) ||
            static_cast<int>(master.columns().size()) >= limits.columns ||
            round.addImproving(master) == 0) {
            break;
        }
    }
    result.columns = master.columns();
    result.usage = master.usage();
    result.objective = master.objective();
    return result;
}

}  // namespace spaltwerk::minimum
