#include "engine_test_support.h"

#include <memory>

#include "job.h"
#include "pattern_enumeration.h"
#include "working_tables.h"

namespace spaltwerk::engine::testing {

JobFields jobFields(std::initializer_list<std::pair<std::string, std::string>> texts) {
    JobFields fields = JobFields::blank();
    for (const auto& [name, text] : texts) {
        fields.setText(name, text);
    }
    return fields;
}

std::vector<Pattern> candidatesOf(std::int32_t wholeSize, std::int32_t lossPerCut,
                                  const std::vector<Part>& openParts) {
    auto tables = std::make_unique<WorkingTables>();
    tables->wholeSize = wholeSize;
    tables->lossPerCut = lossPerCut;
    tables->curWhole = 1;
    for (std::size_t i = 0; i < openParts.size(); ++i) {
        tables->demandSize[1][i + 1] = openParts[i].size;
        tables->demandCount[1][i + 1] = openParts[i].count;
    }
    sortDemandRow(tables->demandSize[1], tables->demandCount[1]);
    tables->lastType = static_cast<std::int32_t>(openParts.size());
    EnumeratePatterns(*tables);

    std::vector<Pattern> candidates;
    for (int k = 1; k <= tables->candLast[1]; ++k) {
        Pattern pattern;
        for (int p = 1; p <= kPositions && tables->candSize[1][k][p] > 0; ++p) {
            pattern.push_back(tables->candSize[1][k][p]);
        }
        candidates.push_back(pattern);
    }
    return candidates;
}

std::vector<Pattern> planOf(const PlanTable& planTable) {
    std::vector<Pattern> plan;
    for (int w = 1; w <= kPlanWholes && planTable[w].pattern[1] > 0; ++w) {
        Pattern pattern;
        for (int p = 1; p <= kPatternPositions && planTable[w].pattern[p] > 0; ++p) {
            pattern.push_back(planTable[w].pattern[p]);
        }
        plan.push_back(pattern);
    }
    return plan;
}

}  // namespace spaltwerk::engine::testing
