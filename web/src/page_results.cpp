#include "page_results.h"

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/messages.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/version.h>

#include "page_calculation.h"

namespace spaltwerk::web {

std::string calculationResult(std::string_view jobText, std::string_view languageCode,
                              std::string_view date) {
    std::variant<formats::WindowRun, std::string> calculated = calculatePage(jobText, languageCode);
    if (std::string* answer = std::get_if<std::string>(&calculated)) {
        return std::move(*answer);
    }
    const formats::WindowRun& page = std::get<formats::WindowRun>(calculated);
    const engine::Calculation& calculation = page.calculation;
    if (calculation.rejection) {
        return document(
            {{"result", "refused"},
             {"message", engine::rejectionMessage(*calculation.rejection, page.english)},
             {"lines", json::array()},
             {"report", reportOf(*page.planTable, date)}});
    }
    return document({{"result", "plan"},
                     {"lines", calculation.lines},
                     {"wholes", calculation.plan.wholes.size()},
                     {"waste", calculation.plan.waste},
                     {"svg", formats::svgDiagram(page.job, calculation.plan, page.english)},
                     {"breaks", formats::diagramBreaks(page.job, calculation.plan, page.english)},
                     {"report", reportOf(*page.planTable, date)}});
}

std::string jobFields(std::string_view jobText) {
    try {
        const engine::JobFields fields = formats::parseJobFile(jobText);
        json named = json::object();
        for (const std::string_view name : engine::entryFieldNames()) {
            named[std::string(name)] = fields.text(name);
        }
        return document({{"fields", std::move(named)}});
    } catch (const formats::JobFileError& e) {
        return document({{"error", e.what()}});
    }
}

std::string versionResult() {
    return document({{"version", kVersion}});
}

}  // namespace spaltwerk::web
