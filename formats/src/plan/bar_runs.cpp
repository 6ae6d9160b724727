/*
 * Folds equal neighbouring wholes into runs in one pass: wholes A, A, B, A give {0, 2}, {2, 1} and
 * {3, 1}.
 */
#include "plan/bar_runs.h"

namespace spaltwerk::formats {

std::vector<BarRun> barRuns(const engine::CutPlan& plan) {
    std::vector<BarRun> runs;
    for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
        if (!runs.empty() && plan.wholes[runs.back().first] == plan.wholes[w]) {
            ++runs.back().count;
        } else {
            runs.push_back({w, 1});
        }
    }
    return runs;
}

}  // namespace spaltwerk::formats
