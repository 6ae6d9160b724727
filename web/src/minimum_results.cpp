/*
 * Builds the solver module's answer for a plan that arrives as text. The text is first read back
 * into a job and a plan, and one that does not pass ends the work before any search. A single
 * search then supplies both the minimum plan and the bounds for the figures of the two plans. A
 * plan table made for this call collects what the printout needs, and everything leaves as one
 * document.
 */
#include "minimum_results.h"

#include <memory>
#include <string>
#include <vector>

#include <spaltwerk/engine/job_values.h>
#include <spaltwerk/engine/result_report.h>
#include <spaltwerk/formats/json_writer.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/minimum/minimum_plan.h>

#include "page_calculation.h"
#include "window_hand_over.h"

namespace spaltwerk::web {

std::string minimumResult(std::string_view handOver, std::string_view languageCode,
                          std::string_view date) {
    const std::optional<HandedOverPlan> handed = readWindowHandOver(handOver);
    if (!handed) {
        return document({{"result", "handOverError"},
                         {"message", "no window plan of an accepted job was handed over"}});
    }
    const engine::Calculation& window = handed->calculation;
    // Any code but "E" settles on "D" here, and english follows from the settled code, so the
    // table and the drawing cannot end up in different languages.
    const std::string language = languageCode == "E" ? "E" : "D";
    const bool english = language == "E";
    const formats::JobOutput job = formats::jobOutputOf(window.job.typed, handed->printText);
    const minimum::MinimumPlan minimum = minimum::findMinimumPlan(window.job, window.plan);
    // As spaltwerk-batch: the window's plan with the relaxation's bound alone (findLowerBound's,
    // which the minimum's search found on its way), the minimum with its own.
    const formats::PlanFigures windowFigures =
        formats::windowFigures(window, minimum.relaxationBound);
    const formats::PlanFigures minimumFigures =
        formats::minimumFigures(minimum.lowerBound, minimum.proven);

    // The printout's table as calculate() fills it, with the minimum plan's wholes.
    const auto planTable = std::make_unique<engine::PlanTable>();
    // reportOf() below reads this table, so the language, the plan and the job's values must all
    // be in it before the answer is put together.
    planTable->setLanguageCode(language);
    const std::vector<std::string> lines = engine::reportPlan(minimum.plan, *planTable);
    engine::storeJobValues(window.job.typed, handed->printText, *planTable);
    return document(
        {{"result", "plan"},
         {"lowerBound", minimum.lowerBound},
         {"proven", minimum.proven},
         {"windowWholes", window.plan.wholes.size()},
         {"minimum",
          {{"lines", lines},
           {"wholes", minimum.plan.wholes.size()},
           {"waste", minimum.plan.waste},
           {"svg", formats::svgDiagram(job, minimum.plan, english)},
           {"breaks", formats::diagramBreaks(job, minimum.plan, english)},
           {"json", formats::planJson(job, minimum.plan, minimumFigures)},
           {"report", reportOf(*planTable, date)}}},
         {"window", {{"json", formats::planJson(job, window.plan, windowFigures)}}}});
}

}  // namespace spaltwerk::web
