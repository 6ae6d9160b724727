#include <spaltwerk/tools/batch_run.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/tools/job_file.h>
#include <spaltwerk/tools/json_writer.h>
#include <spaltwerk/tools/minimum_run.h>
#include <spaltwerk/tools/plan_output.h>
#include <spaltwerk/tools/svg_writer.h>
#include <spaltwerk/tools/text_writer.h>

namespace spaltwerk::tools {

namespace {

// steps and limit_hit describe the window's search, which also gave the minimum plan's
// fallback; the other figures describe the plan written.
void writeStats(const engine::CalculationStats& window, const PlanOutput& plan,
                std::int32_t wholeSize, std::ostream& err) {
    const std::int64_t lastRest =
        plan.wholes.empty() ? 0
                            : std::accumulate(plan.wholes.back().begin(), plan.wholes.back().end(),
                                              std::int64_t{wholeSize}, std::minus<>());
    err << "steps=" << window.steps << " limit_hit=" << (window.stepLimitReached ? 1 : 0)
        << " wholes=" << plan.wholes.size() << " waste=" << plan.waste
        << " waste_before_last=" << plan.waste - lastRest << " lower_bound=" << plan.lowerBound;
    if (plan.proven) {
        err << " proven=" << (*plan.proven ? 1 : 0);
    }
    err << '\n';
}

// The plan asked for. The solver plugin is loaded only where the run needs it: for the minimum
// plan, or for the bound that the figures and the JSON document carry.
PlanOutput chosenPlan(const BatchOptions& options, const engine::JobFields& fields,
                      const engine::Calculation& calculation, const JobOutput& job) {
    if (options.minimum) {
        return minimumPlanOutput(findMinimumPlan(fields, calculation.plan), job);
    }
    PlanOutput plan = windowPlanOutput(calculation, job);
    if (options.stats || options.format == OutputFormat::Json) {
        plan.lowerBound = std::max(plan.lowerBound, findLowerBound(fields));
    }
    return plan;
}

std::string formatted(const BatchOptions& options, const JobOutput& job, const PlanOutput& plan) {
    switch (options.format) {
        case OutputFormat::Json:
            return planJson(job, plan);
        case OutputFormat::Svg:
            return svgDiagram(job, plan, options.languageCode == "E");
        case OutputFormat::Text:
            break;
    }
    return planText(plan);
}

}  // namespace

int runBatch(const BatchOptions& options, std::string_view jobText, std::ostream& out,
             std::ostream& err) {
    const engine::JobFields fields = parseJobFile(jobText);
    auto planTable = std::make_unique<engine::PlanTable>();
    planTable->setLanguageCode(options.languageCode);
    const engine::Calculation calculation = engine::calculate(fields, *planTable);
    const JobOutput job = jobOutputOf(fields);
    if (calculation.rejection) {
        const std::string_view message =
            engine::rejectionMessage(*calculation.rejection, planTable->isEnglish());
        if (options.format == OutputFormat::Json) {
            out << refusalJson(job, message);
        }
        err << "message:" << message << '\n';
        return kExitRefused;
    }
    const PlanOutput plan = chosenPlan(options, fields, calculation, job);
    out << formatted(options, job, plan);
    if (options.stats) {
        writeStats(calculation.stats, plan, job.wholeSize, err);
    }
    return 0;
}

}  // namespace spaltwerk::tools
