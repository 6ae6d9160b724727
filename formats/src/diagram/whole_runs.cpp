/*
 * Folds neighbouring equal wholes into runs by comparing each with the first of the current run,
 * so A A B A A without headings gives {0, 2}, {2, 1}, {3, 2}.
 */
#include "diagram/whole_runs.h"

namespace spaltwerk::formats {

std::vector<WholeRun> runsOfEqualWholes(const DiagramModel& model) {
    const std::vector<DiagramWhole>& wholes = model.wholes;
    std::vector<WholeRun> runs;
    for (std::size_t w = 0; w < wholes.size(); ++w) {
        if (!runs.empty() && !model.headings.contains(w) && wholes[runs.back().first] == wholes[w]) {
            ++runs.back().count;
        } else {
            runs.push_back({w, 1});
        }
    }
    return runs;
}

}  // namespace spaltwerk::formats
