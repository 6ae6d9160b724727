/*
 * Keeps a linear program over the patterns known so far: a row for each part type, rows for stock
 * types where a limit is needed, and a variable for each pattern. Artificial variables stand in
 * front of the patterns and can meet demand that these do not, at a prohibitive cost. Every access
 * to a pattern's variable therefore shifts by artificials_, which the constructor settles before
 * any pattern is added. Usage and duals are those of the latest solve, so callers add patterns,
 * solve and then read.
 */
#include "restricted_master.h"

#include <algorithm>

namespace spaltwerk::minimum {

namespace {

// A piece of no length or less lets a whole take more, so a covering could count surplus pieces
// of it as a gain: then the demand is met exactly instead.
bool demandMetExactly(const CuttingInstance& instance) {
    // A single such type switches the rows of all types to equality, not just its own.
    return std::any_of(instance.types.begin(), instance.types.end(),
                       [](const PartType& type) { return type.length <= 0; });
}

// Whether some stock type of which there is no end can hold a piece of the type alone.
bool unlimitedStockHolds(const CuttingInstance& instance, std::size_t type) {
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        const StockType& stock = instance.stocks[s];
        // An empty count means unlimited. The piece is tested as the only one in its whole.
        if (!stock.count && instance.mayCut(type, s) &&
            stock.rule.fits(instance.types[type].length, 1)) {
            return true;
        }
    }
    return false;
}

// More than any plan can cost: all limited stock, and one whole of the dearest unlimited stock
// type for each part.
double artificialCost(const CuttingInstance& instance) {
    // Starting at 1 keeps the sum positive even where all stock is free. Three wholes at 100 and
    // an unlimited type at 50 for 4 parts give 1 + 300 + 200 = 501.
    double most = 1.0;
    for (const StockType& stock : instance.stocks) {
        const double cost = static_cast<double>(stock.cost);
        most += stock.count ? cost * *stock.count : cost * instance.parts;
    }
    return most;
}

}  // namespace

RestrictedMaster::RestrictedMaster(const CuttingInstance& instance, const std::vector<int>& demand,
                                   const std::vector<std::optional<int>>& stockLeft,
                                   bool artificialForEveryType)
    : types_(static_cast<int>(instance.types.size())), exact_(demandMetExactly(instance)) {
    for (const StockType& stock : instance.stocks) {
        stockCosts_.push_back(static_cast<double>(stock.cost));
    }
    model_.setLogLevel(0);
    // The first rows belong to the part types, so row r is type r. Stock rows come after them, at
    // the positions kept in stockRows_.
    model_.resize(types_, 0);
    for (int r = 0; r < types_; ++r) {
        const double parts = demand[static_cast<std::size_t>(r)];
        // Equal bounds force the exact demand; otherwise the row has no upper end and surplus
        // pieces are allowed.
        model_.setRowBounds(r, parts, exact_ ? parts : COIN_DBL_MAX);
    }
    stockRows_.resize(instance.stocks.size());
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        // Only limited stock types get a row at the start. An unlimited one gets its row when
        // bounds are first set on it.
        if (stockLeft[s]) {
            setStockBounds(s, 0.0, *stockLeft[s]);
        }
    }
    const double cost = artificialCost(instance);
    for (int r = 0; r < types_; ++r) {
        // An artificial variable adds one piece to its type's row. Unless asked for everywhere, it
        // is left out for types that unlimited stock can hold, and a type without demand needs
        // none.
        if (demand[static_cast<std::size_t>(r)] > 0 &&
            (artificialForEveryType ||
             !unlimitedStockHolds(instance, static_cast<std::size_t>(r)))) {
            const double one = 1.0;
            model_.addColumn(1, &r, &one, 0.0, COIN_DBL_MAX, cost);
            ++artificials_;
        }
    }
}

void RestrictedMaster::addAll(const std::vector<StockPattern>& patterns) {
    // The new columns are gathered in compressed form: starts marks where each begins in rows and
    // elements and has one entry more than there are columns. Counts {2, 0, 1} without a stock row
    // give rows 0, 2, elements 2, 1 and starts 0, 2.
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> rows;
    std::vector<double> elements;
    std::vector<double> costs;
    for (const StockPattern& pattern : patterns) {
        // A pattern already in the model is skipped, as is a repeat within the same call, so
        // columns_ holds no duplicates.
        if (!known_.insert(pattern).second) {
            continue;
        }
        for (int r = 0; r < types_; ++r) {
            if (pattern.counts[static_cast<std::size_t>(r)] > 0) {
                rows.push_back(r);
                elements.push_back(pattern.counts[static_cast<std::size_t>(r)]);
            }
        }
        // Each copy of the pattern uses one whole of its stock type, hence the coefficient 1.
        if (const std::optional<int> row = stockRows_[pattern.stock]) {
            rows.push_back(*row);
            elements.push_back(1.0);
        }
        starts.push_back(static_cast<CoinBigIndex>(rows.size()));
        costs.push_back(stockCosts_[pattern.stock]);
        columns_.push_back(pattern);
    }
    const int added = static_cast<int>(costs.size());
    if (added == 0) {
        return;
    }
    // The new variables may allow a cheaper solution, so the last one no longer counts as optimal.
    // With nothing new the flag stays as it is.
    solved_ = false;
    const std::vector<double> lower(costs.size(), 0.0);
    const std::vector<double> upper(costs.size(), COIN_DBL_MAX);
    model_.addColumns(added, lower.data(), upper.data(), costs.data(), starts.data(), rows.data(),
                      elements.data());
}

// The model's columns: the artificial ones first, then those of columns_.
void RestrictedMaster::setColumnBounds(std::size_t column, double lower, double upper) {
    model_.setColumnBounds(artificials_ + static_cast<int>(column), lower,
                           upper == kUnbounded ? COIN_DBL_MAX : upper);
}

int RestrictedMaster::stockRow(std::size_t stock) {
    // The row is made on first request and takes in the patterns known by then; addAll enters
    // later ones. Its bounds of 0 and no upper end change nothing until setStockBounds narrows
    // them.
    if (!stockRows_[stock]) {
        std::vector<int> columns;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (columns_[c].stock == stock) {
                columns.push_back(artificials_ + static_cast<int>(c));
            }
        }
        const std::vector<double> ones(columns.size(), 1.0);
        // Rows count from 0, so the number of rows before adding is the index of the new one.
        stockRows_[stock] = model_.numberRows();
        model_.addRow(static_cast<int>(columns.size()), columns.data(), ones.data(), 0.0,
                      COIN_DBL_MAX);
    }
    return *stockRows_[stock];
}

void RestrictedMaster::setStockBounds(std::size_t stock, double lower, double upper) {
    // stockRow creates the row if need be, so bounds can be set on any stock type. kUnbounded is
    // turned into the library's own infinity here and back again in the getters.
    model_.setRowBounds(stockRow(stock), lower, upper == kUnbounded ? COIN_DBL_MAX : upper);
}

double RestrictedMaster::columnLower(std::size_t column) const {
    return model_.getColLower()[artificials_ + static_cast<int>(column)];
}

double RestrictedMaster::columnUpper(std::size_t column) const {
    const double upper = model_.getColUpper()[artificials_ + static_cast<int>(column)];
    return upper >= COIN_DBL_MAX ? kUnbounded : upper;
}

double RestrictedMaster::stockLower(std::size_t stock) const {
    // Without a row nothing has been demanded of the stock type, and its least use is 0.
    return stockRows_[stock] ? model_.getRowLower()[*stockRows_[stock]] : 0.0;
}

double RestrictedMaster::stockUpper(std::size_t stock) const {
    const double upper =
        stockRows_[stock] ? model_.getRowUpper()[*stockRows_[stock]] : COIN_DBL_MAX;
    return upper >= COIN_DBL_MAX ? kUnbounded : upper;
}

double RestrictedMaster::stockUse(std::size_t stock) const {
    // Summed from the patterns and not read from the row, so that it also works for a stock type
    // that has none.
    const std::vector<double> x = usage();
    double use = 0.0;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].stock == stock) {
            use += x[c];
        }
    }
    return use;
}

bool RestrictedMaster::solve() {
    model_.primal();
    // False also when the solver stopped without a proof or found no solution, not just after an
    // error.
    solved_ = model_.isProvenOptimal();
    return solved_;
}

Duals RestrictedMaster::duals() const {
    const double* row = model_.dualRowSolution();
    Duals duals;
    for (int r = 0; r < types_; ++r) {
        // Any values give a bound for an exact demand; a covering needs them non-negative.
        duals.pieceValues.push_back(exact_ ? row[r] : std::max(0.0, row[r]));
    }
    for (std::size_t s = 0; s < stockCosts_.size(); ++s) {
        // A stock type without a row has no limit in the model, so its dual is 0.
        duals.stockDuals.push_back(stockRows_[s] ? row[*stockRows_[s]] : 0.0);
    }
    return duals;
}

std::vector<double> RestrictedMaster::usage() const {
    // Skips the artificial variables, so that entry c belongs to columns_[c].
    const double* x = model_.primalColumnSolution() + artificials_;
    return {x, x + columns_.size()};
}

// A value clearly above 0 means that the patterns so far do not meet the demand by themselves in
// this solution.
double RestrictedMaster::artificialUse() const {
    const double* x = model_.primalColumnSolution();
    double use = 0.0;
    for (int a = 0; a < artificials_; ++a) {
        use += x[a];
    }
    return use;
}

}  // namespace spaltwerk::minimum
