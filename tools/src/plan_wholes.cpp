/*
 * Assigns each piece of a plan to a part field of its size, then groups neighbouring equal wholes
 * into runs. The use counts carry on through the entire plan, so the order of wholes and pieces
 * decides which field a piece gets.
 */
#include <spaltwerk/tools/plan_wholes.h>

namespace spaltwerk::tools {

namespace {

// Fields of one size fill in order: with counts 2 and 1, the first two pieces go to the first
// field, the third to the second, and a fourth stays with the second. A size without a field gives
// kNoField.
int fieldForPiece(const JobOutput& job, std::int32_t size, std::vector<std::int64_t>& used) {
    int last = kNoField;
    for (std::size_t i = 0; i < job.parts.size(); ++i) {
        if (job.parts[i].size != size) {
            continue;
        }
        last = static_cast<int>(i);
        if (used[i] < job.parts[i].count) {
            break;
        }
    }
    if (last != kNoField) {
        ++used[static_cast<std::size_t>(last)];
    }
    return last;
}

}  // namespace

std::vector<WholeOutput> attributeWholes(const JobOutput& job, const PlanOutput& plan) {
    std::vector<std::int64_t> used(job.parts.size(), 0);
    std::vector<WholeOutput> wholes;
    wholes.reserve(plan.wholes.size());
    for (const Pieces& pieces : plan.wholes) {
        WholeOutput whole;
        for (const std::int32_t size : pieces) {
            whole.pieces.push_back({size, fieldForPiece(job, size, used)});
            whole.sum += size;
        }
        whole.rest = job.wholeSize - whole.sum;
        wholes.push_back(std::move(whole));
    }
    return wholes;
}

std::vector<WholeRun> runsOfEqualWholes(const std::vector<WholeOutput>& wholes) {
    std::vector<WholeRun> runs;
    for (std::size_t w = 0; w < wholes.size(); ++w) {
        // Only neighbours join: A A B A gives three runs.
        if (!runs.empty() && wholes[runs.back().first] == wholes[w]) {
            ++runs.back().count;
        } else {
            runs.push_back({w, 1});
        }
    }
    return runs;
}

}  // namespace spaltwerk::tools
