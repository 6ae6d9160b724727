#include <spaltwerk/engine/calculate.h>

#include <memory>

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

    auto search = std::make_unique<SearchResult>();
    if (!result.rejection) {
        searchBestPlan(job, *search);
        result.stats.steps = search->steps;
        result.stats.stepLimitReached = search->stepLimitReached;
        result.stats.waste = search->waste;
        result.stats.wasteBeforeLast = search->wasteBeforeLast;
    }

    result.lines = reportPlan(search->bestPlan, planTable);
    result.stats.wholes = static_cast<int>(result.lines.size() / 2);
    storeJobValues(typedJob, fields.text(kPrintTextField), planTable);
    return result;
}

}  // namespace spaltwerk::engine
