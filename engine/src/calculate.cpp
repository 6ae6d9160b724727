#include <spaltwerk/engine/calculate.h>

#include <utility>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/result_report.h>
#include <spaltwerk/engine/search.h>

namespace spaltwerk::engine {

Calculation calculate(const JobFields& fields, PlanTable& planTable) {
    planTable.clearNumbers();
    const Job typedJob = readJob(fields);

    Calculation result;
    Job job = typedJob;
    result.rejection = checkAndSortJob(job);
    if (!result.rejection) {
        SearchResult search = searchBestPlan(job);
        result.plan = std::move(search.wholes);
        result.stats.steps = search.steps;
        result.stats.stepLimitReached = search.stepLimitReached;
        result.stats.waste = search.waste;
        result.stats.wasteBeforeLast = search.wasteBeforeLast;
    }

    result.lines = reportPlan(result.plan, planTable);
    result.stats.wholes = static_cast<int>(result.plan.size());
    storeJobValues(typedJob, fields.text(kPrintTextField), planTable);
    return result;
}

}  // namespace spaltwerk::engine
