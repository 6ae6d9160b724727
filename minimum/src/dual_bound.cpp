/*
 * Computes lower bounds on what a plan can cost, in the units of StockType::cost. dualBound does
 * the main work: it scales given piece values as far as the stock's costs allow and keeps the best
 * bound, or finds that no plan exists. materialBound feeds it piece lengths and capacities and
 * rounds the result with roundedBound, while elementaryBound counts wholes directly. The last two
 * split the cases between them, each returning 0 where the other is meant to answer.
 */
#include "dual_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spaltwerk::minimum {

namespace {

// The relative tolerance matters for large amounts, the absolute one for those near zero.
constexpr double kRelativeTolerance = 1e-9;
constexpr double kBoundTolerance = 1e-6;

// The most any plan of the open problem can cost, and whether some plan surely exists: when
// stock of which there is no end holds every open part.
struct PlanCosts {
    double most = 0.0;
    bool surelyExists = true;
};

// A limited stock type adds its whole stock, an unlimited one a whole for each part, as no plan
// needs more. With 10 parts, 3 wholes at cost 4 and an unlimited type at cost 5, the most is 12 +
// 50 = 62.
PlanCosts planCostsOf(const CuttingInstance& instance, const std::vector<int>& demand,
                      const std::vector<std::optional<int>>& stockLeft,
                      const std::vector<double>& stockCosts) {
    PlanCosts costs;
    double parts = 0.0;
    for (const int count : demand) {
        parts += count;
    }
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        const double cost = stockCosts[s];
        costs.most += stockLeft[s] ? cost * *stockLeft[s] : cost * parts;
    }
    for (std::size_t t = 0; t < demand.size(); ++t) {
        bool held = false;
        for (std::size_t s = 0; s < instance.stocks.size() && !held; ++s) {
            // One piece alone on a whole is enough, since unlimited stock can give each part its
            // own. A false result does not rule out a plan: limited stock may still hold the part.
            held = !stockLeft[s] && instance.mayCut(t, s) &&
                   instance.stocks[s].rule.fits(instance.types[t].length, 1);
        }
        costs.surelyExists = costs.surelyExists && (demand[t] == 0 || held);
    }
    return costs;
}

}  // namespace

DualBound dualBound(const CuttingInstance& instance, const std::vector<int>& demand,
                    const std::vector<std::optional<int>>& stockLeft,
                    const std::vector<double>& values, const std::vector<double>& mostWorth) {
    std::vector<double> stockCosts;
    for (const StockType& stock : instance.stocks) {
        stockCosts.push_back(static_cast<double>(stock.cost));
    }
    double covered = 0.0;
    for (std::size_t t = 0; t < demand.size(); ++t) {
        covered += demand[t] * values[t];
    }
    // Stays infinite unless an unlimited stock type has a pattern of positive worth. Cost 10 and
    // worth 4 allow a scale of at most 2.5; beyond it a pattern would be worth more than its whole
    // costs, and the bound would no longer hold.
    double largestScale = std::numeric_limits<double>::infinity();
    double limitedWorth = 0.0;
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        const double worth = std::max(mostWorth[s], 0.0);
        if (!stockLeft[s]) {
            if (worth > 0.0) {
                largestScale = std::min(largestScale, stockCosts[s] / worth);
            }
        } else {
            limitedWorth += *stockLeft[s] * worth;
        }
    }
    // The bound at one scale. With covered 30 and 2 limited wholes of cost 10 and worth 8, scale 1
    // gives 30, and scale 2 gives 60 - 2 * (16 - 10) = 48.
    const auto at = [&](double scale) {
        double value = scale * covered;
        for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
            if (stockLeft[s]) {
                const double beyond = scale * std::max(mostWorth[s], 0.0) - stockCosts[s];
                value -= *stockLeft[s] * std::max(0.0, beyond);
            }
        }
        return value;
    };
    DualBound bound;
    if (std::isinf(largestScale)) {
        // The slope once the scale is past the limited types' breaks. In the example above it is
        // 30 - 2 * 8 = 14: the stock holds at most 16 of the 30 demanded, so no plan exists.
        const double rise = covered - limitedWorth;
        if (rise > kRelativeTolerance * std::max(1.0, std::abs(covered)) + kBoundTolerance) {
            bound.infeasible = true;
            return bound;
        }
    } else {
        bound.cost = std::max(bound.cost, at(largestScale));
    }
    if (largestScale >= 1.0) {
        // Each permitted scale gives a valid bound, so trying the values as they came can only
        // raise the result.
        bound.cost = std::max(bound.cost, at(1.0));
    }
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (stockLeft[s] && mostWorth[s] > 0.0) {
            // The break where this stock type starts to subtract: cost 10 and worth 8 give 1.25. A
            // worth of 0 has no break and would divide by zero.
            const double scale = stockCosts[s] / mostWorth[s];
            if (scale <= largestScale) {
                bound.cost = std::max(bound.cost, at(scale));
            }
        }
    }
    // A bound beyond what any plan costs proves that there is none; where a plan surely exists,
    // it can only be a rounding error, and the most a plan costs is bound enough.
    const PlanCosts costs = planCostsOf(instance, demand, stockLeft, stockCosts);
    // Keeps a bound that exceeds the most by rounding alone from being taken as proof that there
    // is no plan.
    const double margin = kRelativeTolerance * std::max(1.0, costs.most) + kBoundTolerance;
    if (costs.surelyExists) {
        bound.cost = std::min(bound.cost, costs.most);
    } else if (bound.cost > costs.most + margin) {
        bound.infeasible = true;
    }
    return bound;
}

// With grid 300, a cost of 901 is 3.003 steps and becomes 1200, while 900.0001 lies within the
// tolerance and stays 900. From 1000 steps on the relative tolerance is the larger. Grid 0 means
// that every whole is free, so only 0 can be claimed.
std::int64_t roundedBound(double cost, std::int64_t grid) {
    if (grid <= 0 || cost <= 0.0) {
        return 0;
    }
    const double steps = cost / static_cast<double>(grid);
    const double tolerance = std::max(kBoundTolerance, kRelativeTolerance * steps);
    return static_cast<std::int64_t>(std::ceil(steps - tolerance)) * grid;
}

std::int64_t materialBound(const CuttingInstance& instance, const OpenProblem& open) {
    if (instance.stocks.size() == 1 && !instance.stocks[0].count) {
        return 0;
    }
    std::vector<double> values(instance.types.size(), 0.0);
    for (std::size_t t = 0; t < values.size(); ++t) {
        values[t] = static_cast<double>(std::max<std::int64_t>(instance.types[t].length, 0));
    }
    std::vector<double> mostWorth(instance.stocks.size(), 0.0);
    for (std::size_t s = 0; s < mostWorth.size(); ++s) {
        // Used-up stock keeps worth 0, as dualBound expects.
        if (open.available(s)) {
            mostWorth[s] =
                static_cast<double>(std::max<std::int64_t>(instance.stocks[s].rule.capacity(), 0));
        }
    }
    // For unlimited stock of capacity 100 at cost 10 and 200 at cost 16, the scale is min(0.1,
    // 0.08), so a total length of 500 gives a bound of 40.
    const DualBound bound = dualBound(instance, open.demand, open.stockLeft, values, mostWorth);
    // That the stock cannot hold the parts the relaxation proves too, and says it.
    return bound.infeasible ? 0 : roundedBound(bound.cost, costGrid(instance));
}

std::int64_t elementaryBound(const CuttingInstance& instance, const std::vector<int>& demand) {
    if (instance.stocks.size() != 1 || instance.stocks[0].count) {
        return 0;
    }
    std::int64_t parts = 0;
    std::int64_t length = 0;
    for (std::size_t t = 0; t < demand.size(); ++t) {
        parts += demand[t];
        length += demand[t] * instance.types[t].length;
    }
    // At least 1, so that the division holds even where no piece can be placed.
    const int mostPieces = std::max(1, mostPiecesPerWhole(instance, 0, demand));
    // Both quotients round up: 10 parts at 4 a whole need 3 wholes, length 950 over capacity 300
    // needs 4, and the larger counts. The length says nothing where it or the capacity is not
    // positive.
    std::int64_t wholes = (parts + mostPieces - 1) / mostPieces;
    const std::int64_t capacity = instance.stocks[0].rule.capacity();
    if (capacity > 0 && length > 0) {
        wholes = std::max(wholes, (length + capacity - 1) / capacity);
    }
    return wholes * instance.stocks[0].cost;
}

}  // namespace spaltwerk::minimum
