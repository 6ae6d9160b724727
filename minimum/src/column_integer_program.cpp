#include "column_integer_program.h"

#include <cmath>
#include <numeric>

#include <CbcModel.hpp>
#include <CoinMessageHandler.hpp>
#include <OsiClpSolverInterface.hpp>

namespace spaltwerk::minimum {

std::vector<int> solveOnColumns(const std::vector<TypeCounts>& columns,
                                const std::vector<int>& demand, const std::vector<int>& start,
                                long nodeLimit) {
    const int rows = static_cast<int>(demand.size());
    const int cols = static_cast<int>(columns.size());
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> indices;
    std::vector<double> elements;
    for (const TypeCounts& column : columns) {
        for (int r = 0; r < rows; ++r) {
            if (column[static_cast<std::size_t>(r)] > 0) {
                indices.push_back(r);
                elements.push_back(column[static_cast<std::size_t>(r)]);
            }
        }
        starts.push_back(static_cast<CoinBigIndex>(indices.size()));
    }
    const std::vector<double> columnLower(static_cast<std::size_t>(cols), 0.0);
    const std::vector<double> columnUpper(static_cast<std::size_t>(cols), COIN_DBL_MAX);
    const std::vector<double> cost(static_cast<std::size_t>(cols), 1.0);
    const std::vector<double> rowLower(demand.begin(), demand.end());
    const std::vector<double> rowUpper(static_cast<std::size_t>(rows), COIN_DBL_MAX);

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(cols, rows, starts.data(), indices.data(), elements.data(),
                       columnLower.data(), columnUpper.data(), cost.data(), rowLower.data(),
                       rowUpper.data());
    for (int c = 0; c < cols; ++c) {
        solver.setInteger(c);
    }

    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.setMaximumNodes(static_cast<int>(nodeLimit));
    // The number of wholes is a whole number: a gap below one is no gap.
    model.setAllowableGap(0.999);
    const std::vector<double> startValues(start.begin(), start.end());
    model.setBestSolution(startValues.data(), cols,
                          std::accumulate(start.begin(), start.end(), 0.0));
    model.branchAndBound();

    std::vector<int> counts = start;
    const double* best = model.bestSolution();
    if (best != nullptr &&
        model.getObjValue() < std::accumulate(start.begin(), start.end(), 0.0) - 0.5) {
        for (int c = 0; c < cols; ++c) {
            counts[static_cast<std::size_t>(c)] = static_cast<int>(std::lround(best[c]));
        }
    }
    return counts;
}

}  // namespace spaltwerk::minimum
