/*
 * Converts between the compact lists that tests are written in and the engine's own tables. Jobs
 * go in as field texts or as size and count pairs; candidate patterns and finished plans come out
 * as plain lists of piece sizes, which tests can compare directly. The engine's rows and tables
 * are used from index 1, and a zero marks their end.
 */
#include "engine_test_support.h"

#include <memory>

#include <spaltwerk/engine/job.h>
#include "open_row.h"
#include "pattern_enumeration.h"

namespace spaltwerk::engine::testing {

JobFields jobFields(std::initializer_list<std::pair<std::string, std::string>> texts) {
    JobFields fields = JobFields::blank();
    for (const auto& [name, text] : texts) {
        fields.setText(name, text);
    }
    return fields;
}

Job jobOf(std::int32_t wholeSize, std::int32_t lossPerCut, const std::vector<Part>& parts) {
    Job job;
    job.wholeSize = wholeSize;
    job.lossPerCut = lossPerCut;
    int t = 0;
    for (const Part& part : parts) {
        ++t;
        job.sizes[t] = part.size;
        job.counts[t] = part.count;
    }
    return job;
}

std::vector<Pattern> candidatesOf(std::int32_t wholeSize, std::int32_t lossPerCut,
                                  const std::vector<Part>& openParts) {
    Job job = jobOf(wholeSize, lossPerCut, openParts);
    // Lets callers list the parts in any order; the overload called next takes its rows as they
    // stand.
    sortDemandRow(job.sizes, job.counts);
    return candidatesOf(wholeSize, lossPerCut, job.sizes, job.counts);
}

std::vector<Pattern> candidatesOf(std::int32_t wholeSize, std::int32_t lossPerCut,
                                  const DemandRow& sizes, const DemandRow& counts) {
    OpenRow row{};
    // Reading stops at the first size of zero, so the types must fill the slots from 1 without a
    // gap. lastType ends up as the number of types copied.
    for (int t = 1; t <= kTypeSlots && sizes[t] > 0; ++t) {
        row.lastType = t;
        row.size[t] = sizes[t];
        row.count[t] = counts[t];
    }
    CandidateList list{};
    EnumeratePatterns(row, WholeRule{wholeSize, lossPerCut}, list);

    std::vector<Pattern> candidates;
    for (int k = 1; k <= list.candLast; ++k) {
        Pattern pattern;
        const PatternRuns& runs = list.candType[k];
        // A candidate stores runs of equal pieces; a run of 3 pieces of size 300 is written out as
        // 300, 300, 300.
        for (int r = 0; r < runs.runs; ++r) {
            pattern.insert(pattern.end(), runs.pieces[r], row.size[runs.type[r]]);
        }
        candidates.push_back(pattern);
    }
    return candidates;
}

std::vector<Pattern> planOf(const PlanTable& planTable) {
    std::vector<Pattern> plan;
    // A whole whose first position is zero ends the plan, and a zero position ends a pattern.
    for (int w = 1; w <= kMaxWholes && planTable[w].pattern[1] > 0; ++w) {
        Pattern pattern;
        for (int p = 1; p <= kPositions && planTable[w].pattern[p] > 0; ++p) {
            pattern.push_back(planTable[w].pattern[p]);
        }
        plan.push_back(pattern);
    }
    return plan;
}

}  // namespace spaltwerk::engine::testing
