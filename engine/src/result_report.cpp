#include <spaltwerk/engine/result_report.h>

#include <algorithm>
#include <cassert>

namespace spaltwerk::engine {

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

std::vector<std::string> reportPlan(const std::vector<PatternRow>& wholes, PlanTable& planTable) {
    assert(wholes.size() <= static_cast<std::size_t>(kMaxWholes));
    std::vector<std::string> lines;
    lines.reserve(2 * wholes.size());
    for (std::size_t i = 0; i < wholes.size(); ++i) {
        assert(wholes[i][1] > 0);  // every whole of a plan holds a piece
        lines.push_back(patternLine(static_cast<int>(i) + 1, wholes[i], planTable));
        lines.emplace_back(kRuleLine);
    }
    return lines;
}

void storeJobValues(const Job& typedJob, const std::string& printText, PlanTable& planTable) {
    planTable.setPrintText(printText);
    planTable[kWholeSizeRecord].jobValue = typedJob.wholeSize;
    planTable[kLossPerCutRecord].jobValue = typedJob.lossPerCut;
    for (int k : kGridNumbers) {
        planTable[sizeRecord(k)].jobValue = typedJob.sizes[k];
        planTable[countRecord(k)].jobValue = typedJob.counts[k];
    }
}

}  // namespace spaltwerk::engine
