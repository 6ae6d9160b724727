#include "minimum_results.h"

#include <spaltwerk/engine/messages.h>
#include <spaltwerk/engine/result_report.h>
#include <spaltwerk/formats/json_writer.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/minimum/minimum_plan.h>

#include "page_calculation.h"

namespace spaltwerk::web {

namespace {

// The plan table of the window's plan made the minimum plan's, for its printout: the job's
// values stay, the wholes change.
void reportInPlanTable(const engine::Plan& windowPlan, const engine::Plan& minimumPlan,
                       engine::PlanTable& planTable) {
    for (std::size_t w = 1; w <= windowPlan.wholes.size(); ++w) {
        planTable[static_cast<int>(w)].pattern = engine::PatternRow{};
    }
    engine::reportPlan(minimumPlan, planTable);
}

}  // namespace

std::string minimumResult(std::string_view jobText, std::string_view languageCode,
                          std::string_view date) {
    std::variant<formats::WindowRun, std::string> calculated = calculatePage(jobText, languageCode);
    if (std::string* answer = std::get_if<std::string>(&calculated)) {
        return std::move(*answer);
    }
    formats::WindowRun& page = std::get<formats::WindowRun>(calculated);
    const engine::Calculation& window = page.calculation;
    if (window.rejection) {
        return document({{"result", "refused"},
                         {"message", engine::rejectionMessage(*window.rejection, page.english)}});
    }
    // As spaltwerk-batch: the window's plan with the bound alone, the minimum with its own.
    const int windowBound = minimum::findLowerBound(window.job.sorted);
    const minimum::MinimumPlan minimum = minimum::findMinimumPlan(window.job, window.plan);
    const formats::PlanFigures windowFigures = formats::windowFigures(window, windowBound);
    const formats::PlanFigures minimumFigures =
        formats::minimumFigures(minimum.lowerBound, minimum.proven);

    reportInPlanTable(window.plan, minimum.plan, *page.planTable);
    return document(
        {{"result", "plan"},
         {"lowerBound", minimum.lowerBound},
         {"proven", minimum.proven},
         {"windowWholes", window.plan.wholes.size()},
         {"minimum",
          {{"lines", engine::reportLines(minimum.plan)},
           {"wholes", minimum.plan.wholes.size()},
           {"waste", minimum.plan.waste},
           {"svg", formats::svgDiagram(page.job, minimum.plan, page.english)},
           {"breaks", formats::diagramBreaks(page.job, minimum.plan, page.english)},
           {"json", formats::planJson(page.job, minimum.plan, minimumFigures)},
           {"report", reportOf(*page.planTable, date)}}},
         {"window", {{"json", formats::planJson(page.job, window.plan, windowFigures)}}}});
}

}  // namespace spaltwerk::web
