#include "page_results.h"

#include <memory>

#include <nlohmann/json.hpp>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/messages.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/formats/plan_output.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/print/printed_report.h>
#include <spaltwerk/version.h>

#include "page_canvas.h"

namespace spaltwerk::web {

namespace {

// Keys in the order written here, for a reader of the document.
using json = nlohmann::ordered_json;

std::string document(const json& object) {
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

json reportOf(const engine::PlanTable& planTable, std::string_view date) {
    PageCanvas canvas;
    print::printReport(planTable, canvas, date);
    json pages = json::array();
    for (const std::vector<PrintedText>& page : canvas.pages()) {
        json texts = json::array();
        for (const PrintedText& text : page) {
            texts.push_back({{"x", text.column},
                             {"y", text.row},
                             {"points", text.points},
                             {"font", text.font},
                             {"text", text.text}});
        }
        pages.push_back(std::move(texts));
    }
    return {{"pageWidth", canvas.pageWidth()},
            {"pageHeight", print::kPageRows},
            {"sheetMm", {PageCanvas::kSheetWidthMm, PageCanvas::kSheetHeightMm}},
            {"pages", std::move(pages)}};
}

}  // namespace

std::string calculationResult(std::string_view jobText, std::string_view languageCode,
                              std::string_view date) {
    const bool english = languageCode == "E";
    engine::JobFields fields;
    try {
        fields = formats::parseJobFile(jobText);
    } catch (const formats::JobFileError& e) {
        return document({{"result", "jobFileError"}, {"message", e.what()}});
    }
    // The plan table is the printout's source, as in the window; large, so not on the stack.
    auto planTable = std::make_unique<engine::PlanTable>();
    planTable->setLanguageCode(english ? "E" : "D");
    engine::Calculation calculation;
    try {
        calculation = engine::calculate(fields, *planTable);
    } catch (const engine::ConversionError& e) {
        return document({{"result", "conversionError"},
                         {"message", engine::conversionMessage(e.text(), english)},
                         {"field", e.fieldName()}});
    }
    if (calculation.rejection) {
        return document({{"result", "refused"},
                         {"message", engine::rejectionMessage(*calculation.rejection, english)},
                         {"lines", json::array()},
                         {"report", reportOf(*planTable, date)}});
    }
    const formats::JobOutput job =
        formats::jobOutputOf(calculation.job.typed, fields.text(engine::kPrintTextField));
    return document({{"result", "plan"},
                     {"lines", calculation.lines},
                     {"wholes", calculation.plan.wholes.size()},
                     {"waste", calculation.plan.waste},
                     {"svg", formats::svgDiagram(job, calculation.plan, english)},
                     {"report", reportOf(*planTable, date)}});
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
