/*
 * Draws a filled plan table on a PageCanvas, turns the texts it collected into JSON sheets, and
 * writes finished JSON answers out as text.
 */
#include "page_calculation.h"

#include <spaltwerk/print/printed_report.h>

namespace spaltwerk::web {

std::string document(const json& object) {
    // The library's default handler throws on bytes that are no UTF-8, and answered() would then
    // replace the whole document with its internal error.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

json sheetsOf(const PageCanvas& canvas) {
    // An explicit array, since a default json value is null and would be written so if nothing
    // were added.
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

json reportOf(const engine::PlanTable& planTable, std::string_view date) {
    PageCanvas canvas;
    print::printReport(planTable, canvas, date);
    return sheetsOf(canvas);
}

}  // namespace spaltwerk::web
