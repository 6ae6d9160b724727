#include <spaltwerk/tools/batch_run.h>

#include <memory>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/tools/job_file.h>
#include <spaltwerk/tools/json_writer.h>
#include <spaltwerk/tools/plan_output.h>
#include <spaltwerk/tools/svg_writer.h>
#include <spaltwerk/tools/text_writer.h>

namespace spaltwerk::tools {

namespace {

void writeStats(const engine::CalculationStats& s, std::ostream& err) {
    err << "steps=" << s.steps << " limit_hit=" << (s.stepLimitReached ? 1 : 0)
        << " wholes=" << s.wholes << " waste=" << s.waste
        << " waste_before_last=" << s.wasteBeforeLast << '\n';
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
    // The window's plan; a plan of another search fills the same value.
    const PlanOutput plan = windowPlanOutput(calculation, *planTable, job);
    out << formatted(options, job, plan);
    if (options.stats) {
        writeStats(calculation.stats, err);
    }
    return 0;
}

}  // namespace spaltwerk::tools
