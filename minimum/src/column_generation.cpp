#include "column_generation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dual_bound.h"
#include "pattern_pricing.h"

namespace spaltwerk::minimum {

namespace {

constexpr double kImproving = 1e-9;
// The share of the best bound's duals in the duals that a smoothed pricing looks at.
constexpr double kSmoothing = 0.5;
constexpr std::size_t kSmoothedTypes = 30;

// How much more than its stock type's cost less that type's dual a pattern must be worth to
// improve the program: relative to the largest of the three, since a dual far above the cost
// (where the artificial columns are in use) leaves rounding noise of its own size in the worth.
double tolerance(double stockCost, double stockDual) {
    return kImproving *
           std::max({1.0, std::abs(stockCost - stockDual), std::abs(stockCost), std::abs(stockDual)});
}

// The duals between the centre's and the program's, weighted by kSmoothing.
Duals between(const Duals& centre, const Duals& program) {
    Duals mixed = program;
    for (std::size_t t = 0; t < mixed.pieceValues.size(); ++t) {
        mixed.pieceValues[t] =
            kSmoothing * centre.pieceValues[t] + (1.0 - kSmoothing) * program.pieceValues[t];
    }
    for (std::size_t s = 0; s < mixed.stockDuals.size(); ++s) {
        mixed.stockDuals[s] =
            kSmoothing * centre.stockDuals[s] + (1.0 - kSmoothing) * program.stockDuals[s];
    }
    return mixed;
}

// One pattern of each type alone on each stock type it fits, as many as fit, and (for an exact
// demand) a single piece: with them every demand the stock can hold can be met.
std::vector<StockPattern> singleTypeColumns(const CuttingInstance& instance,
                                            const OpenProblem& open, bool exact) {
    std::vector<StockPattern> columns;
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (!open.available(s)) {
            continue;
        }
        const int most = mostPiecesPerWhole(instance, s, open.demand);
        for (std::size_t t = 0; t < instance.types.size(); ++t) {
            if (open.demand[t] == 0 || !instance.mayCut(t, s) ||
                !instance.stocks[s].rule.fits(instance.types[t].length, 1)) {
                continue;
            }
            StockPattern pattern{s, TypeCounts(instance.types.size(), 0)};
            pattern.counts[t] = std::min(open.demand[t], most);
            const std::int64_t length = instance.types[t].length;
            if (length > 0) {
                // As many as fit: the first piece needs no room beyond its own.
                const std::int64_t fitting = instance.stocks[s].rule.capacity() / length;
                pattern.counts[t] = static_cast<int>(std::min<std::int64_t>(pattern.counts[t], fitting));
            }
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

// Smoothing pays on many part types, where the duals swing most; on few it would only change the
// path to the same relaxation.
bool smoothed(const CuttingInstance& instance) {
    return instance.types.size() >= kSmoothedTypes;
}

// A proven bound on the cost taken into the relaxation's, with what it says of the price; no
// higher than stopAt, since a bound beyond a known plan's cost is no number to trust.
void raiseBound(const CuttingInstance& instance, std::int64_t bound, std::int64_t stopAt,
                LinearRelaxation& result) {
    result.lowerBound = std::max(result.lowerBound, std::min(bound, stopAt));
    result.priceBound = std::max(result.priceBound, priceBoundOf(instance, result.lowerBound));
}

// A relaxation stopped by its limits has priced quickly, and a quick pricing bounds a pattern's
// worth only loosely: one exact round at the program's duals, outside the search's budget (at
// most the pricing nodes of one step for each stock type), gives the bound its due.
void raiseByExactRound(const CuttingInstance& instance, const OpenProblem& open,
                       const RestrictedMaster& master, const WorkLimits& limits,
                       std::int64_t stopAt, LinearRelaxation& result) {
    WorkLimits exact = limits;
    exact.quickPricingNodes = 0;
    exact.searchPricingNodes = static_cast<std::int64_t>(limits.pricingNodes) *
                               static_cast<std::int64_t>(std::max<std::size_t>(instance.stocks.size(), 1));
    SearchWork work(exact);
    const Duals program = master.duals();
    const PricingRound round(instance, open, program, master, work, nullptr);
    const DualBound bound = dualBound(instance, open.demand, open.stockLeft, program.pieceValues,
                                      round.mostWorth());
    if (bound.infeasible) {
        result.infeasible = true;
        return;
    }
    raiseBound(instance, roundedBound(bound.cost, costGrid(instance)), stopAt, result);
}

}  // namespace

std::int64_t priceBoundOf(const CuttingInstance& instance, std::int64_t costBound) {
    if (instance.priceScale == 1) {
        return costBound;
    }
    // A plan's cost is its price scaled and its wholes, at most one a part.
    const std::int64_t grid = std::max<std::int64_t>(priceGrid(instance), 1);
    const std::int64_t beyond = std::max<std::int64_t>(costBound - instance.parts, 0);
    const std::int64_t price = (beyond + instance.priceScale - 1) / instance.priceScale;
    return (price + grid - 1) / grid * grid;
}

PricingRound::PricingRound(const CuttingInstance& instance, const OpenProblem& open,
                           const Duals& duals, const RestrictedMaster& master,
                           SearchWork& work, const std::vector<std::set<TypeCounts>>* excluded)
    : patterns_(instance.stocks.size()),
      alsoWorthMore_(instance.stocks.size()),
      nothingNew_(instance.stocks.size(), false),
      costs_(instance.stocks.size(), 0.0),
      tolerances_(instance.stocks.size(), 0.0),
      mostWorth_(instance.stocks.size(), 0.0) {
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        const double stockCost = static_cast<double>(instance.stocks[s].cost);
        costs_[s] = stockCost - duals.stockDuals[s];
        tolerances_[s] = tolerance(stockCost, duals.stockDuals[s]);
        if (!open.available(s)) {
            nothingNew_[s] = true;
            continue;
        }
        const std::set<TypeCounts>* passedOver = excluded == nullptr ? nullptr : &(*excluded)[s];
        PricedPattern priced;
        const double threshold = costs_[s] + tolerances_[s];
        const WorkLimits& limits = work.limits;
        if (limits.quickPricingNodes > 0) {
            priced = priceBestPattern(instance, s, open.demand, duals.pieceValues,
                                      work.pricingNodes(limits.quickPricingNodes), passedOver,
                                      threshold, limits.patternsPerPricing - 1);
            work.spendPricingNodes(priced.nodes);
        }
        const bool enough = priced.finished || (!priced.pattern.empty() &&
                                                priced.value > threshold);
        if (!enough) {
            priced = priceBestPattern(instance, s, open.demand, duals.pieceValues,
                                      work.pricingNodes(limits.pricingNodes), passedOver, threshold,
                                      limits.patternsPerPricing - 1);
            work.spendPricingNodes(priced.nodes);
        }
        mostWorth_[s] = priced.upperBound;
        // Where no pattern fits at all the bound is a bare 0, which rounding noise in the duals
        // may set above the cost.
        nothingNew_[s] = priced.finished &&
                         (priced.pattern.empty() || master.knows({s, priced.pattern}));
        if (!priced.pattern.empty()) {
            patterns_[s] = std::move(priced.pattern);
            alsoWorthMore_[s] = std::move(priced.alsoWorthMore);
        }
    }
}

bool PricingRound::converged() const {
    for (std::size_t s = 0; s < costs_.size(); ++s) {
        if (mostWorth_[s] > costs_[s] + tolerances_[s] && !nothingNew_[s]) {
            return false;
        }
    }
    return true;
}

std::vector<StockPattern> PricingRound::improving(const CuttingInstance& instance,
                                                  const Duals& program,
                                                  const RestrictedMaster& master) const {
    std::vector<StockPattern> improving;
    for (std::size_t s = 0; s < costs_.size(); ++s) {
        if (!patterns_[s]) {
            continue;
        }
        const double stockCost = static_cast<double>(instance.stocks[s].cost);
        const double cost = stockCost - program.stockDuals[s];
        const double enough = cost + tolerance(stockCost, program.stockDuals[s]);
        const auto offer = [&](const TypeCounts& counts) {
            const StockPattern pattern{s, counts};
            if (worthOf(pattern, program) > enough && !master.knows(pattern)) {
                improving.push_back(pattern);
            }
        };
        offer(*patterns_[s]);
        for (const TypeCounts& counts : alsoWorthMore_[s]) {
            offer(counts);
        }
    }
    return improving;
}

double worthOf(const StockPattern& pattern, const Duals& duals) {
    double worth = 0.0;
    for (std::size_t t = 0; t < pattern.counts.size(); ++t) {
        worth += pattern.counts[t] * duals.pieceValues[t];
    }
    return worth;
}

LinearRelaxation solveRelaxation(const CuttingInstance& instance, const OpenProblem& open,
                                 const std::vector<StockPattern>& startColumns,
                                 std::int64_t stopAt, SearchWork& work) {
    const WorkLimits& limits = work.limits;
    LinearRelaxation result;
    const std::int64_t grid = costGrid(instance);
    result.lowerBound = std::min(elementaryBound(instance, open.demand), stopAt);
    result.priceBound = priceBoundOf(instance, result.lowerBound);
    RestrictedMaster master(instance, open.demand, open.stockLeft);
    master.addAll(startColumns);
    master.addAll(singleTypeColumns(instance, open, master.exact()));
    const bool smoothing = smoothed(instance);
    // The duals of the best bound so far, where pricing is smoothed.
    std::optional<Duals> centre;
    double centreBound = -std::numeric_limits<double>::infinity();
    while (master.solve()) {
        const Duals program = master.duals();
        const bool atProgram = !centre;
        std::optional<PricingRound> round(std::in_place, instance, open,
                                          atProgram ? program : between(*centre, program), master,
                                          work, nullptr);
        const std::vector<double> values =
            atProgram ? program.pieceValues : between(*centre, program).pieceValues;
        DualBound bound =
            dualBound(instance, open.demand, open.stockLeft, values, round->mostWorth());

        std::vector<StockPattern> improving = round->improving(instance, program, master);
        if (!atProgram && improving.empty() && !bound.infeasible) {
            // Nothing from the smoothed duals: the program's own decide, and the centre moves.
            round.emplace(instance, open, program, master, work, nullptr);
            const DualBound own = dualBound(instance, open.demand, open.stockLeft,
                                            program.pieceValues, round->mostWorth());

            if (own.infeasible || own.cost > bound.cost) {
                bound = own;
            }
            improving = round->improving(instance, program, master);
            centre = program;
            centreBound = own.cost;
        }
        if (bound.infeasible) {
            result.infeasible = true;
            break;
        }
        if (smoothing && bound.cost > centreBound) {
            centre = atProgram ? program : between(*centre, program);
            centreBound = bound.cost;
        }
        raiseBound(instance, roundedBound(bound.cost, grid), stopAt, result);
        if (improving.empty() && round->converged()) {
            result.converged = true;
            break;
        }
        // The bound can rise no further than the rounded-up restricted relaxation.
        if (result.lowerBound >= stopAt ||
            result.lowerBound >= roundedBound(master.objective(), grid) ||
            static_cast<int>(master.columns().size()) >= limits.columns || improving.empty()) {
            break;
        }
        master.addAll(improving);
    }
    if (!result.converged && !result.infeasible && limits.quickPricingNodes > 0 &&
        master.solved()) {
        raiseByExactRound(instance, open, master, limits, stopAt, result);
    }
    // Taken last, so that it never ends the generation of columns early: the plans come from
    // them.
    if (!result.infeasible) {
        raiseBound(instance, materialBound(instance, open), stopAt, result);
    }
    result.columns = master.columns();
    result.usage = master.usage();
    result.objective = master.objective();
    return result;
}

}  // namespace spaltwerk::minimum
