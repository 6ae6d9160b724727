#include "column_generation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <ClpSimplex.hpp>

#include "pattern_pricing.h"

namespace spaltwerk::minimum {

namespace {

// Floating-point slack of the bound: a quotient just above a whole number is not rounded up.
constexpr double kBoundTolerance = 1e-6;
constexpr double kImproving = 1.0 + 1e-9;

// A piece of no length or less lets a whole take more, so a covering could count surplus pieces
// of it as a gain: then the demand is met exactly instead.
bool demandMetExactly(const CuttingInstance& instance) {
    return std::any_of(instance.types.begin(), instance.types.end(),
                       [](const PartType& type) { return type.length <= 0; });
}

// One pattern of each type alone, as many as fit, and (for an exact demand) a single piece:
// with them every demand can be met.
std::vector<TypeCounts> singleTypeColumns(const CuttingInstance& instance,
                                          const std::vector<int>& demand, bool exact) {
    std::vector<TypeCounts> columns;
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        if (demand[t] == 0) {
            continue;
        }
        TypeCounts pattern(instance.types.size(), 0);
        pattern[t] = std::min(demand[t], engine::kMaxPiecesPerWhole);
        while (!fits(instance, pattern)) {
            --pattern[t];  // a single piece always fits: it is shorter than the whole
        }
        columns.push_back(pattern);
        if (exact) {
            pattern[t] = 1;
            columns.push_back(pattern);
        }
    }
    return columns;
}

class RestrictedMaster {
  public:
    RestrictedMaster(const CuttingInstance& instance, const std::vector<int>& demand, bool exact)
        : rows_(static_cast<int>(instance.types.size())), exact_(exact) {
        model_.setLogLevel(0);
        model_.resize(rows_, 0);
        for (int r = 0; r < rows_; ++r) {
            const double parts = demand[static_cast<std::size_t>(r)];
            model_.setRowBounds(r, parts, exact ? parts : COIN_DBL_MAX);
        }
    }

    bool add(const TypeCounts& pattern) {
        if (!known_.insert(pattern).second) {
            return false;
        }
        std::vector<int> rows;
        std::vector<double> elements;
        for (int r = 0; r < rows_; ++r) {
            if (pattern[static_cast<std::size_t>(r)] > 0) {
                rows.push_back(r);
                elements.push_back(pattern[static_cast<std::size_t>(r)]);
            }
        }
        model_.addColumn(static_cast<int>(rows.size()), rows.data(), elements.data(), 0.0,
                         COIN_DBL_MAX, 1.0);
        columns_.push_back(pattern);
        return true;
    }

    bool solve() {
        model_.primal();
        return model_.isProvenOptimal();
    }

    std::vector<double> duals() const {
        const double* row = model_.dualRowSolution();
        std::vector<double> values(static_cast<std::size_t>(rows_));
        for (int r = 0; r < rows_; ++r) {
            // Any values give a bound for an exact demand; a covering needs them non-negative.
            values[static_cast<std::size_t>(r)] = exact_ ? row[r] : std::max(0.0, row[r]);
        }
        return values;
    }

    double objective() const { return model_.objectiveValue(); }
    std::vector<double> usage() const {
        const double* x = model_.primalColumnSolution();
        return {x, x + columns_.size()};
    }
    const std::vector<TypeCounts>& columns() const { return columns_; }

  private:
    const int rows_;
    const bool exact_;
    ClpSimplex model_;
    std::vector<TypeCounts> columns_;
    std::set<TypeCounts> known_;
};

// sum(demand * value) / (the most a pattern is worth), rounded up with a tolerance.
int dualBound(const std::vector<int>& demand, const std::vector<double>& values,
              double mostPerPattern) {
    if (mostPerPattern <= 0.0) {
        return 0;
    }
    double covered = 0.0;
    double parts = 0.0;
    for (std::size_t t = 0; t < demand.size(); ++t) {
        covered += demand[t] * values[t];
        parts += demand[t];
    }
    // No plan needs more wholes than parts: a quotient above that is no number to trust.
    const double quotient = std::clamp(covered / mostPerPattern, 0.0, parts);
    return static_cast<int>(std::ceil(quotient - kBoundTolerance));
}

}  // namespace

int elementaryBound(const CuttingInstance& instance, const std::vector<int>& demand) {
    std::int64_t parts = 0;
    std::int64_t length = 0;
    for (std::size_t t = 0; t < demand.size(); ++t) {
        parts += demand[t];
        length += demand[t] * instance.types[t].length;
    }
    const int mostPieces = std::max(1, mostPiecesPerWhole(instance, demand));
    std::int64_t bound = (parts + mostPieces - 1) / mostPieces;
    const std::int64_t capacity = instance.rule.capacity();
    if (capacity > 0 && length > 0) {
        bound = std::max(bound, (length + capacity - 1) / capacity);
    }
    return static_cast<int>(bound);
}

LinearRelaxation solveRelaxation(const CuttingInstance& instance, const std::vector<int>& demand,
                                 const std::vector<TypeCounts>& startColumns, int stopAt,
                                 const WorkLimits& limits) {
    LinearRelaxation result;
    result.lowerBound = elementaryBound(instance, demand);
    const bool exact = demandMetExactly(instance);
    RestrictedMaster master(instance, demand, exact);
    for (const TypeCounts& column : startColumns) {
        master.add(column);
    }
    for (const TypeCounts& column : singleTypeColumns(instance, demand, exact)) {
        master.add(column);
    }
    while (master.solve()) {
        const std::vector<double> values = master.duals();
        const PricedPattern priced =
            priceBestPattern(instance, demand, values, limits.pricingNodes);
        result.lowerBound =
            std::max(result.lowerBound, dualBound(demand, values, priced.upperBound));
        if (priced.upperBound <= kImproving) {
            result.converged = true;
            break;
        }
        // The bound can rise no further than the rounded-up restricted relaxation.
        const int restrictedCeiling =
            static_cast<int>(std::ceil(master.objective() - kBoundTolerance));
        if (result.lowerBound >= stopAt || result.lowerBound >= restrictedCeiling ||
            static_cast<int>(master.columns().size()) >= limits.columns ||
            priced.value <= kImproving || !master.add(priced.pattern)) {
            break;
        }
    }
    result.columns = master.columns();
    result.usage = master.usage();
    result.objective = master.objective();
    return result;
}

}  // namespace spaltwerk::minimum
