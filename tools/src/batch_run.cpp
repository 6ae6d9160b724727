#include <spaltwerk/tools/batch_run.h>

#include <memory>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/formats/cut_list_json.h>
#include <spaltwerk/formats/json_writer.h>
#include <spaltwerk/formats/plan_output.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/formats/text_writer.h>
#include <spaltwerk/formats/window_run.h>
#include <spaltwerk/tools/cut_list_run.h>
#include <spaltwerk/tools/minimum_run.h>

namespace spaltwerk::tools {

namespace {

// The plan a run writes, with its figures.
struct ChosenPlan {
    engine::Plan plan;
    formats::PlanFigures figures;
};

// steps and limit_hit describe the window's search, which also gave the minimum plan's
// fallback; the other figures describe the plan written.
void writeStats(const engine::CalculationStats& window, const ChosenPlan& chosen,
                std::ostream& err) {
    err << "steps=" << window.steps << " limit_hit=" << (window.stepLimitReached ? 1 : 0)
        << " wholes=" << chosen.plan.wholes.size() << " waste=" << chosen.plan.waste
        << " waste_before_last=" << chosen.plan.wasteBeforeLast
        << " lower_bound=" << chosen.figures.lowerBound;
    if (chosen.figures.proven) {
        err << " proven=" << (*chosen.figures.proven ? 1 : 0);
    }
    err << '\n';
}

// The plan asked for. The solver plugin is loaded only where the run needs it: for the minimum
// plan, or for the bound that the figures and the JSON document carry.
ChosenPlan chosenPlan(const BatchOptions& options, const engine::Calculation& accepted) {
    if (options.minimum) {
        minimum::MinimumPlan minimum = findMinimumPlan(accepted);
        return {std::move(minimum.plan),
                formats::minimumFigures(minimum.lowerBound, minimum.proven)};
    }
    const bool bound = options.stats || options.format == OutputFormat::Json;
    return {accepted.plan, formats::windowFigures(accepted, bound ? findLowerBound(accepted.job) : 0)};
}

std::string formatted(const BatchOptions& options, const formats::JobOutput& job,
                      const ChosenPlan& chosen) {
    switch (options.format) {
        case OutputFormat::Json:
            return formats::planJson(job, chosen.plan, chosen.figures);
        case OutputFormat::Svg:
            return formats::svgDiagram(job, chosen.plan, options.languageCode == "E");
        case OutputFormat::Text:
        case OutputFormat::Saw:  // refused for a job file before it is calculated
        case OutputFormat::Labels:
            break;
    }
    return formats::planText(chosen.plan);
}

}  // namespace

int runBatch(const BatchOptions& options, std::string_view jobText, std::string_view jobName,
             std::ostream& out, std::ostream& err) {
    if (formats::looksLikeJson(jobText)) {
        return runCutList(options, formats::readCutListJson(jobText, jobName, options.english()),
                          out, err);
    }
    if (options.format == OutputFormat::Saw || options.format == OutputFormat::Labels ||
        options.rackFile || options.fewestSetups) {
        throw UsageError("--format saw and labels, --rack and --setups go with a cut list, not "
                         "with a job file");
    }
    const formats::WindowRun run = formats::calculateJobFile(jobText, options.languageCode);
    const engine::Calculation& calculation = run.calculation;
    const formats::JobOutput& job = run.job;
    if (calculation.rejection) {
        const std::string_view message =
            engine::rejectionMessage(*calculation.rejection, run.english);
        if (options.format == OutputFormat::Json) {
            out << formats::refusalJson(job, message);
        }
        err << "message:" << message << '\n';
        return kExitRefused;
    }
    const ChosenPlan chosen = chosenPlan(options, calculation);
    out << formatted(options, job, chosen);
    if (options.stats) {
        writeStats(calculation.stats, chosen, err);
    }
    return kExitPlan;
}

}  // namespace spaltwerk::tools
