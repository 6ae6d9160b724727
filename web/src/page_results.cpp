/*
 * Answers the page's requests to the engine: calculating a job, reading its fields for the form,
 * and naming the version. A calculation yields either a finished error answer or a run, and a run
 * is then answered as refused or as a plan. Errors of the job file and of its fields are caught
 * here and become answers; any other exception passes on to the caller, where answered() turns it
 * into a fixed document.
 */
#include "page_results.h"

#include <variant>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/messages.h>
#include <spaltwerk/formats/job_file.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/formats/window_run.h>
#include <spaltwerk/version.h>

#include "page_calculation.h"
#include "window_hand_over.h"

namespace spaltwerk::web {

namespace {

// A job file's job calculated as the window calculates it, in the page's language, or for a job
// file that breaks the format or a field that is no whole number the answer that says so:
// {"result": "jobFileError", "message"} or {"result": "conversionError", "message", "field"}.
std::variant<formats::WindowRun, std::string> calculatePage(std::string_view jobText,
                                                            std::string_view languageCode) {
    const std::string_view language = languageCode == "E" ? "E" : "D";
    try {
        // The return stands inside the try so that both kinds of error raised while reading or
        // calculating become a string, the variant's other alternative.
        return formats::calculateJobFile(jobText, language);
    } catch (const formats::JobFileError& e) {
        return document({{"result", "jobFileError"}, {"message", e.what()}});
    } catch (const engine::ConversionError& e) {
        return document({{"result", "conversionError"},
                         {"message", engine::conversionMessage(e.text(), language == "E")},
                         {"field", e.fieldName()}});
    }
}

}  // namespace

std::string calculationResult(std::string_view jobText, std::string_view languageCode,
                              std::string_view date) {
    std::variant<formats::WindowRun, std::string> calculated = calculatePage(jobText, languageCode);
    // A string in the variant is already a complete document, so it goes out as it is. The variant
    // is not const so that the text can be moved out.
    if (std::string* answer = std::get_if<std::string>(&calculated)) {
        return std::move(*answer);
    }
    const formats::WindowRun& page = std::get<formats::WindowRun>(calculated);
    const engine::Calculation& calculation = page.calculation;
    // A refused job still gets its printout, but no drawing and no hand-over, so the solver's
    // module has nothing to start from.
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
                     {"report", reportOf(*page.planTable, date)},
                     {"handOver", windowHandOver(page)}});
}

std::string jobFields(std::string_view jobText) {
    try {
        const engine::JobFields fields = formats::parseJobFile(jobText);
        json named = json::object();
        // The values go out as texts, not numbers, and the ordered json keeps the names in the
        // order in which entryFieldNames() gives them.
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
