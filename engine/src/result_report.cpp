#include <spaltwerk/engine/result_report.h>

#include <algorithm>

namespace spaltwerk::engine {

std::string patternLine(int w, const PatternRow& pieces, PlanTable& planTable) {
    std::int64_t sum = 0;
    std::string elements;
    int n = 0;
    for (int p = 1; p <= kPositions; ++p) {
        const std::int32_t v = pieces[p];
        if (v > 0) {
            sum += v;
            planTable[w].pattern[p] = v;
            elements += std::to_string(v);
            elements += ',';
            n += 2;
        }
    }
    // Elements 1..59: those that hold no size or comma are one blank each.
    elements.append(static_cast<std::size_t>(std::max(0, 59 - n)), ' ');
    return " ( 0" + std::to_string(w) + " ) * " + std::to_string(sum) + " * = " + elements;
}

std::vector<std::string> reportPlan(const PlanRows& bestPlan, PlanTable& planTable) {
    std::vector<std::string> lines;
    for (int w = 1; w <= kMaxWholes; ++w) {
        if (bestPlan[w][1] > 0) {
            lines.push_back(patternLine(w, bestPlan[w], planTable));
            lines.emplace_back(kRuleLine);
        }
    }
    return lines;
}

void storeJobValues(const Job& typedJob, const std::string& printText, PlanTable& planTable) {
    planTable[1].text = printText;
    planTable[kWholeSizeRecord].jobValue = typedJob.wholeSize;
    planTable[kLossPerCutRecord].jobValue = typedJob.lossPerCut;
    for (int k : kGridNumbers) {
        planTable[sizeRecord(k)].jobValue = typedJob.sizes[k];
        planTable[countRecord(k)].jobValue = typedJob.counts[k];
    }
}

}  // namespace spaltwerk::engine
