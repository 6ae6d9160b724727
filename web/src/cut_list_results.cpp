#include "cut_list_results.h"

#include <stdexcept>
#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/formats/cut_list_csv.h>
#include <spaltwerk/formats/cut_list_json.h>
#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/json_writer.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/minimum/cut_list_solver.h>
#include <spaltwerk/print/cut_list_report.h>

#include "page_calculation.h"

namespace spaltwerk::web {

namespace {

std::string decimal(engine::Decimal value) {
    return engine::formatDecimal(value);
}

// The plan's text as lines without their ends, as the page shows them.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// What the page says beside the plan: each material with its figures and each of its stock
// types used with its wholes and their cost, then the job's.
json totalsJson(const engine::CheckedCutPlan& plan, bool english) {
    const engine::CheckedCutList& checked = plan.cutList();
    const engine::CutList& cutList = checked.cutList();
    std::vector<std::int64_t> wholes(cutList.stock.size(), 0);
    for (const engine::CutWhole& whole : plan.plan().wholes) {
        ++wholes[whole.stock];
    }
    json materials = json::array();
    for (std::size_t m = 0; m < checked.materials().size(); ++m) {
        json stock = json::array();
        for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
            if (wholes[s] > 0 && checked.materialOfStock(s) == m) {
                const engine::Decimal cost{engine::costOf(cutList.stock[s]).thousandths * wholes[s]};
                stock.push_back({{"label", engine::stockLabel(cutList, s, english)},
                                 {"wholes", wholes[s]},
                                 {"cost", decimal(cost)}});
            }
        }
        const engine::CutPlanFigures& figures = plan.materialFigures()[m];
        materials.push_back({{"name", checked.materials()[m].name},
                             {"stock", std::move(stock)},
                             {"cost", decimal(figures.cost)},
                             {"lowerBound", decimal(figures.lowerBound)},
                             {"proven", figures.proven}});
    }
    const engine::CutPlanTotals totals = engine::totalsOf(checked, plan.plan());
    return {{"materials", std::move(materials)},
            {"wholes", plan.plan().wholes.size()},
            {"cost", decimal(totals.cost)},
            {"waste", decimal(totals.waste)},
            {"remnants", decimal(totals.remnants)},
            {"remnantCount", totals.remnantCount},
            {"lowerBound", decimal(plan.figures().lowerBound)},
            {"proven", plan.figures().proven}};
}

json reportJson(const engine::CheckedCutPlan& plan, bool english, std::string_view date) {
    PageCanvas canvas;
    canvas.beginDocument();
    print::printCutList(plan, english, canvas, date);
    canvas.endDocument();
    return sheetsOf(canvas);
}

std::string planResult(const engine::CheckedCutPlan& plan, bool english, std::string_view date) {
    return document({{"result", "plan"},
                     {"lines", linesOf(formats::cutPlanText(plan, english))},
                     {"json", formats::cutPlanJson(plan)},
                     {"svg", formats::cutPlanSvg(plan, english)},
                     {"breaks", formats::diagramBreaks(plan, english)},
                     {"totals", totalsJson(plan, english)},
                     {"report", reportJson(plan, english, date)}});
}

std::string refusal(const engine::CutList& cutList, const std::string& message) {
    return document({{"result", "refused"},
                     {"message", message},
                     {"json", formats::cutListRefusalJson(cutList, message)}});
}

std::string fileError(const formats::CutListFileError& error) {
    return document({{"result", "fileError"}, {"message", error.what()}});
}

// The cut list's values as the form's cells hold them: "" where the file leaves one out.
json formOf(const engine::CutList& cutList) {
    const auto given = [](engine::Decimal value) {
        return value == engine::Decimal{} ? std::string() : decimal(value);
    };
    json stock = json::array();
    for (const engine::StockType& type : cutList.stock) {
        stock.push_back({{"size", decimal(type.size)},
                         {"count", type.count ? std::to_string(*type.count) : std::string()},
                         {"cost", type.price ? decimal(*type.price) : std::string()},
                         {"name", type.name},
                         {"offcut", type.offcut}});
    }
    json parts = json::array();
    for (const engine::PartType& type : cutList.parts) {
        parts.push_back({{"size", decimal(type.size)},
                         {"count", std::to_string(type.count)},
                         {"name", type.name}});
    }
    return {{"lossPerCut", given(cutList.lossPerCut)},
            {"trim", given(cutList.trim)},
            {"remnant", cutList.remnant ? decimal(*cutList.remnant) : std::string()},
            {"text", cutList.text},
            {"stock", std::move(stock)},
            {"parts", std::move(parts)}};
}

engine::CutList readFile(std::string_view content, std::string_view kind, std::string_view fileName,
                         bool english) {
    if (kind == "parts") {
        engine::CutList cutList;
        cutList.parts = formats::readPartsCsv(content, fileName, english).rows;
        return cutList;
    }
    if (kind == "stock") {
        engine::CutList cutList;
        cutList.stock = formats::readStockCsv(content, fileName, english).rows;
        return cutList;
    }
    return formats::readCutListJson(content, fileName, english);
}

}  // namespace

std::string cutListResult(std::string_view jobJson, std::string_view fileName,
                          std::string_view languageCode, std::string_view date) {
    const bool english = languageCode == "E";
    engine::CutList cutList;
    try {
        cutList = formats::readCutListJson(jobJson, fileName, english);
    } catch (const formats::CutListFileError& e) {
        return fileError(e);
    }
    const engine::CutListCheck checked = engine::checkCutList(cutList);
    if (const auto* refused = std::get_if<engine::CutListRefusal>(&checked)) {
        return refusal(cutList, engine::refusalMessage(cutList, *refused, english));
    }
    const minimum::CutListOutcome outcome =
        minimum::solveCutList(std::get<engine::CheckedCutList>(checked));
    if (const auto* shortage = std::get_if<minimum::StockShortage>(&outcome)) {
        return refusal(cutList, engine::shortageMessage(cutList, shortage->leftOver,
                                                        shortage->proven, english));
    }
    return planResult(std::get<engine::CheckedCutPlan>(outcome), english, date);
}

std::string cutListFiles(std::string_view content, std::string_view kind, std::string_view fileName,
                         std::string_view languageCode) {
    try {
        const engine::CutList cutList = readFile(content, kind, fileName, languageCode == "E");
        return document({{"result", "read"},
                         {"cutList", formOf(cutList)},
                         {"json", formats::cutListJson(cutList)},
                         {"partsCsv", formats::partsCsv(cutList.parts)},
                         {"stockCsv", formats::stockCsv(cutList.stock)}});
    } catch (const formats::CutListFileError& e) {
        return fileError(e);
    }
}

}  // namespace spaltwerk::web
