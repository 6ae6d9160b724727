#pragma once

#include <limits>
#include <optional>
#include <set>
#include <vector>

#include <ClpSimplex.hpp>

#include "cutting_instance.h"

namespace spaltwerk::minimum {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Dual values of the program: what a piece of each part type is worth, and each stock type's
// dual, so that a pattern improves the program when its pieces' worth exceeds its cost less that
// dual.
struct Duals {
    std::vector<double> pieceValues;
    std::vector<double> stockDuals;
};

// The linear program over the patterns known so far: each part type covered as often as
// demanded (exactly as often where a piece takes no length, since surplus pieces of it would
// count as a gain), each stock type used within its bounds, each whole at its stock type's cost.
// Part types that no unlimited stock type can hold (or, with artificialForEveryType, all) may
// also be covered by an artificial column dearer than any plan, so that the program stays
// feasible while the stock runs short, or the branches bound the columns and stock types.
class RestrictedMaster {
  public:
    RestrictedMaster(const CuttingInstance& instance, const std::vector<int>& demand,
                     const std::vector<std::optional<int>>& stockLeft,
                     bool artificialForEveryType = false);

    bool knows(const StockPattern& pattern) const { return known_.count(pattern) > 0; }
    // Adds the columns not known yet, all at once (one at a time copies the model each time).
    void addAll(const std::vector<StockPattern>& patterns);

    // Bounds of the branches of a search over the columns and the stock types' use.
    void setColumnBounds(std::size_t column, double lower, double upper);
    void setStockBounds(std::size_t stock, double lower, double upper);
    double columnLower(std::size_t column) const;
    double columnUpper(std::size_t column) const;
    double stockLower(std::size_t stock) const;
    double stockUpper(std::size_t stock) const;
    // How many wholes of the stock type the program's solution uses.
    double stockUse(std::size_t stock) const;

    // Solves from the last basis; false when the program has no optimum (infeasible bounds).
    bool solve();
    // The last solve found the optimum, and no column came since.
    bool solved() const { return solved_; }

    Duals duals() const;

    double objective() const { return model_.objectiveValue(); }
    // The columns' values, in the order of columns().
    std::vector<double> usage() const;
    double artificialUse() const;
    const std::vector<StockPattern>& columns() const { return columns_; }
    bool exact() const { return exact_; }

  private:
    // A stock type's row of use: made for the limited ones at once, for the others when a
    // branch first bounds them (an unbounded row changes nothing but the simplex's path).
    int stockRow(std::size_t stock);


    const int types_;
    const bool exact_;
    std::vector<double> stockCosts_;
    std::vector<std::optional<int>> stockRows_;
    ClpSimplex model_;
    int artificials_ = 0;  // the model's first columns
    bool solved_ = false;
    std::vector<StockPattern> columns_;
    std::set<StockPattern> known_;
};

}  // namespace spaltwerk::minimum
