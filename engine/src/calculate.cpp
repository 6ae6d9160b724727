/*
 * Runs one job from its typed fields to its report lines and leaves the plan and the job values in
 * the plan table. The search works on a sorted copy, while the plan is made from the typed job. A
 * refused job takes the same path with an empty plan, so the table is cleared and stored either
 * way.
 */
#include <spaltwerk/engine/calculate.h>

#include <cassert>

#include <spaltwerk/engine/result_report.h>
#include <spaltwerk/engine/search.h>

#include <spaltwerk/engine/job_values.h>

namespace spaltwerk::engine {

namespace {

std::vector<PieceSizes> sizesOfRows(const std::vector<PatternRow>& rows) {
    std::vector<PieceSizes> wholes;
    wholes.reserve(rows.size());
    for (const PatternRow& row : rows) {
        PieceSizes& sizes = wholes.emplace_back();
        // Index 0 is unused and a 0 ends the row: {0, 500, 300, 0, ...} becomes {500, 300}.
        for (int p = 1; p <= kPositions && row[p] > 0; ++p) {
            sizes.push_back(row[p]);
        }
    }
    return wholes;
}

}  // namespace

Calculation calculate(const JobFields& fields, PlanTable& planTable) {
    planTable.clearNumbers();
    Calculation result;
    result.job.typed = readJob(fields);
    result.job.sorted = result.job.typed;
    result.rejection = checkAndSortJob(result.job.sorted);
    if (!result.rejection) {
        const SearchResult search = searchBestPlan(result.job.sorted);
        result.plan = makePlan(result.job.typed, sizesOfRows(search.wholes));
        result.stats.steps = search.steps;
        result.stats.stepLimitReached = search.stepLimitReached;
        assert(result.plan.waste == search.waste);
        assert(result.plan.wasteBeforeLast == search.wasteBeforeLast);
    }
    result.lines = reportPlan(result.plan, planTable);
    storeJobValues(result.job.typed, fields.text(kPrintTextField), planTable);
    return result;
}

}  // namespace spaltwerk::engine
