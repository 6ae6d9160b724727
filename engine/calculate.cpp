/*
 * Turns entry fields into a reported plan: a checked, sorted copy of the job feeds the search
 * through shared working tables, from which the report takes the best plan.
 */
#include "calculate.h"

#include <memory>

#include "distribution_run.h"
#include "job.h"
#include "result_report.h"
#include "working_tables.h"

namespace spaltwerk::engine {

Calculation calculate(const JobFields& fields, PlanTable& planTable) {
    planTable.clearNumbers();
    const Job typedJob = readJob(fields);

    Calculation result;
    // Sorting reorders this copy; typedJob keeps the field order for storeJobValues.
    Job job = typedJob;
    result.rejection = checkAndSortJob(job);

    // Made for a refused job too, since reportPlan reads bestPlan either way.
    auto tables = std::make_unique<WorkingTables>();
    if (!result.rejection) {
        tables->wholeSize = job.wholeSize;
        tables->lossPerCut = job.lossPerCut;
        tables->demandSize[1] = job.sizes;
        tables->demandCount[1] = job.counts;
        tables->curWhole = 1;
        const RunOutcome outcome = runDistribution(*tables);

        result.stats.stepLimitReached = outcome.stepLimitReached;
        // At the limit this is 80000, whatever stepCount holds.
        result.stats.steps = outcome.stepLimitReached ? kStepLimit : tables->stepCount;
        result.stats.waste = tables->bestWaste;
        result.stats.wasteBeforeLast = tables->bestWasteBeforeLast;
    }

    result.lines = reportPlan(tables->bestPlan, planTable);
    // Counts two lines per whole, so 6 lines give 3.
    result.stats.wholes = static_cast<int>(result.lines.size() / 2);
    storeJobValues(typedJob, fields.text(kPrintTextField), planTable);
    return result;
}

}  // namespace spaltwerk::engine
