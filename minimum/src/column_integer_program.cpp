/*
 * Chooses how often to cut each of the given patterns so that every part type's demand is covered
 * at the lowest stock cost, as an integer program that CBC solves. The patterns become the columns
 * of a sparse matrix, the part types and the limited stock types its rows. A known plan may be
 * passed in as the start; it comes back unchanged unless the search finds a cheaper one.
 */
#include "column_integer_program.h"

#include <cmath>

#include <CbcModel.hpp>
#include <CoinMessageHandler.hpp>
#include <OsiClpSolverInterface.hpp>

namespace spaltwerk::minimum {

namespace {

// Reads one count for each column, so use must be as long as columns and in the same order.
double costOfUse(const CuttingInstance& instance, const std::vector<StockPattern>& columns,
                 const std::vector<int>& use) {
    double cost = 0.0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        cost += use[c] * static_cast<double>(instance.stocks[columns[c].stock].cost);
    }
    return cost;
}

}  // namespace

std::vector<int> solveOnColumns(const CuttingInstance& instance,
                                const std::vector<StockPattern>& columns,
                                const std::vector<int>& start, long nodeLimit) {
    const int types = static_cast<int>(instance.types.size());
    // A row for each limited stock type only: an unbounded one would change nothing.
    std::vector<int> stockRow(instance.stocks.size(), -1);
    int rows = types;
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (instance.stocks[s].count) {
            stockRow[s] = rows++;
        }
    }
    const int cols = static_cast<int>(columns.size());
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> indices;
    std::vector<double> elements;
    std::vector<double> cost;
    for (const StockPattern& column : columns) {
        for (int r = 0; r < types; ++r) {
            if (column.counts[static_cast<std::size_t>(r)] > 0) {
                indices.push_back(r);
                elements.push_back(column.counts[static_cast<std::size_t>(r)]);
            }
        }
        if (stockRow[column.stock] >= 0) {
            indices.push_back(stockRow[column.stock]);
            elements.push_back(1.0);
        }
        // Column c owns the entries from starts[c] up to starts[c + 1], so this follows the
        // column's last entry, and starts ends one longer than columns.
        starts.push_back(static_cast<CoinBigIndex>(indices.size()));
        cost.push_back(static_cast<double>(instance.stocks[column.stock].cost));
    }
    const std::vector<double> columnLower(static_cast<std::size_t>(cols), 0.0);
    const std::vector<double> columnUpper(static_cast<std::size_t>(cols), COIN_DBL_MAX);
    std::vector<double> rowLower(static_cast<std::size_t>(rows), 0.0);
    std::vector<double> rowUpper(static_cast<std::size_t>(rows), COIN_DBL_MAX);
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        // Demand is only a lower bound, so a solution may cut more pieces of a type than asked
        // for.
        rowLower[t] = instance.types[t].count;
    }
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (stockRow[s] >= 0) {
            rowUpper[static_cast<std::size_t>(stockRow[s])] = *instance.stocks[s].count;
        }
    }

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(cols, rows, starts.data(), indices.data(), elements.data(),
                       columnLower.data(), columnUpper.data(), cost.data(), rowLower.data(),
                       rowUpper.data());
    for (int c = 0; c < cols; ++c) {
        solver.setInteger(c);
    }

    const bool started = !start.empty();
    const double startCost = started ? costOfUse(instance, columns, start) : 0.0;
    const double grid = static_cast<double>(costGrid(instance));
    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.setMaximumNodes(static_cast<int>(nodeLimit));
    // Every plan costs a multiple of the grid: a gap below one step is no gap.
    model.setAllowableGap(grid > 0.0 ? grid * 0.999 : 0.0);
    if (started) {
        const std::vector<double> startValues(start.begin(), start.end());
        model.setBestSolution(startValues.data(), cols, startCost);
    }
    model.branchAndBound();

    // Without a start and without a solution within the node limit, the result stays empty.
    std::vector<int> counts = start;
    const double* best = model.bestSolution();
    // Half a grid step keeps rounding noise from passing as a gain: with grid 10 and a start of
    // 100, 99.9999 is refused and 90 taken.
    if (best != nullptr &&
        (!started || model.getObjValue() < startCost - std::max(grid, 1e-9) * 0.5)) {
        counts.assign(static_cast<std::size_t>(cols), 0);
        for (int c = 0; c < cols; ++c) {
            // The solver's values are doubles, and a plain cast would turn 2.9999999 into 2 and
            // lose a whole.
            counts[static_cast<std::size_t>(c)] = static_cast<int>(std::lround(best[c]));
        }
    }
    return counts;
}

}  // namespace spaltwerk::minimum
