#include <spaltwerk/engine/result_report.h>

#include <algorithm>
#include <cassert>

namespace spaltwerk::engine {

namespace {

// Each whole's line, by lineOf(w, row), followed by the rule line.
template <typename LineOf>
std::vector<std::string> linesOf(const Plan& plan, const LineOf& lineOf) {
    assert(plan.wholes.size() <= static_cast<std::size_t>(kMaxWholes));
    std::vector<std::string> lines;
    lines.reserve(2 * plan.wholes.size());
    for (std::size_t i = 0; i < plan.wholes.size(); ++i) {
        assert(!plan.wholes[i].pieces.empty());  // every whole of a plan holds a piece
        lines.push_back(lineOf(static_cast<int>(i) + 1, patternRowOf(plan.wholes[i])));
        lines.emplace_back(kRuleLine);
    }
    return lines;
}

}  // namespace

std::string patternLine(int w, const PatternRow& pieces) {
    std::int64_t sum = 0;
    std::string elements;
    int n = 0;
    for (int p = 1; p <= kPositions; ++p) {
        const std::int32_t v = pieces[p];
        if (v > 0) {
            sum += v;
            elements += std::to_string(v);
            elements += ',';
            n += 2;
        }
    }
    // Two elements a position, of which the line shows all but the last: those that hold no
    // size or comma are one blank each.
    constexpr int kShownElements = 2 * kPositions - 1;
    elements.append(static_cast<std::size_t>(std::max(0, kShownElements - n)), ' ');
    return " ( 0" + std::to_string(w) + " ) * " + std::to_string(sum) + " * = " + elements;
}

std::string patternLine(int w, const PatternRow& pieces, PlanTable& planTable) {
    for (int p = 1; p <= kPositions; ++p) {
        if (pieces[p] > 0) {
            planTable[w].pattern[p] = pieces[p];
        }
    }
    return patternLine(w, pieces);
}

PatternRow patternRowOf(const PlannedWhole& whole) {
    PatternRow row{};
    const std::size_t shown = std::min<std::size_t>(whole.pieces.size(), kPositions);
    for (std::size_t p = 0; p < shown; ++p) {
        row[p + 1] = whole.pieces[p].size;
    }
    return row;
}

std::vector<std::string> reportLines(const Plan& plan) {
    return linesOf(plan, [](int w, const PatternRow& row) { return patternLine(w, row); });
}

std::vector<std::string> reportPlan(const Plan& plan, PlanTable& planTable) {
    return linesOf(plan, [&planTable](int w, const PatternRow& row) {
        return patternLine(w, row, planTable);
    });
}

}  // namespace spaltwerk::engine
