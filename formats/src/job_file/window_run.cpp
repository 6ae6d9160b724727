/*
 * Takes a job text through parsing, calculation and conversion for output, and keeps the results
 * together in one WindowRun.
 */
#include <spaltwerk/formats/window_run.h>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/formats/job_file.h>

namespace spaltwerk::formats {

WindowRun calculateJobFile(std::string_view jobText, std::string_view languageCode) {
    const engine::JobFields fields = parseJobFile(jobText);
    WindowRun run;
    run.english = languageCode == "E";
    run.planTable = std::make_unique<engine::PlanTable>();
    // The language is set before calculate receives the table.
    run.planTable->setLanguageCode(std::string(languageCode));
    run.calculation = engine::calculate(fields, *run.planTable);
    run.job = jobOutputOf(run.calculation.job.typed, fields.text(engine::kPrintTextField));
    return run;
}

// Leaves the proven place empty; minimumFigures fills it and leaves the two step figures empty
// instead.
PlanFigures windowFigures(const engine::Calculation& calculation, std::int32_t lowerBound) {
    return {"window", lowerBound, {}, calculation.stats.steps, calculation.stats.stepLimitReached};
}

PlanFigures minimumFigures(std::int32_t lowerBound, bool proven) {
    return {"minimum", lowerBound, proven, {}, {}};
}

}  // namespace spaltwerk::formats
