/*
 * Answers the web page's two requests about cut lists with JSON documents. One reads a job, merges
 * in the page's rack of offcuts, checks and solves it, and returns the plan in every form the page
 * shows; the other only reads a file into the form's cells. File errors and refusals become
 * answers with their own "result" value, so the page tells the cases apart by that key. The
 * helpers build single sections of these answers.
 */
#include "cut_list_results.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/formats/cut_list_csv.h>
#include <spaltwerk/formats/cut_list_json.h>
#include <spaltwerk/engine/rack.h>
#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/part_labels.h>
#include <spaltwerk/formats/saw_list.h>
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
        // Without a final line end, end is npos and the oversized length is cut at the text's end.
        // "a\nb\n" gives two lines, with no empty one after the last, while empty lines in between
        // are kept.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A part's stock names as one cell, as a table writes them.
std::string stockNamesCell(const std::vector<std::string>& names) {
    std::string cell;
    for (const std::string& name : names) {
        // The separator goes before every name but the first, as long as the first is not empty;
        // an empty list gives an empty cell.
        cell += (cell.empty() ? "" : "|") + name;
    }
    return cell;
}

// Where the page's rack stands in the job's stock, and the date its new offcuts are marked with.
struct RackOfJob {
    // Index into the job's stock; the entries from here to the end are the rack.
    std::size_t from = 0;
    std::string added;
};

// The rack the page names: none where rackFrom is empty or no index of the job's stock.
std::optional<RackOfJob> rackOf(std::string_view rackFrom, std::string_view rackAdded,
                                const engine::CutList& cutList) {
    std::size_t from = 0;
    const auto [end, error] = std::from_chars(rackFrom.data(), rackFrom.data() + rackFrom.size(), from);
    // The entire text must be a number, so "3x" names no rack, nor does one too large for the
    // type. An index equal to the stock's size is accepted and means an empty rack: with 4
    // entries, 4 is valid and 5 is not.
    if (rackFrom.empty() || error != std::errc() || end != rackFrom.data() + rackFrom.size() ||
        from > cutList.stock.size()) {
        return std::nullopt;
    }
    return RackOfJob{from, std::string(rackAdded)};
}

// The cut list's values as the form's cells hold them: "" where the file leaves one out.
json formOf(const engine::CutList& cutList) {
    // For the plain values, zero stands for left out, so a 0 written in the file also shows as an
    // empty cell.
    const auto given = [](engine::Decimal value) {
        return value == engine::Decimal{} ? std::string() : decimal(value);
    };
    // An optional value keeps the difference: a given 0 is shown, and only a missing one is empty.
    const auto optional = [](const std::optional<engine::Decimal>& value) {
        return value ? decimal(*value) : std::string();
    };
    json stock = json::array();
    for (const engine::StockType& type : cutList.stock) {
        stock.push_back({{"size", decimal(type.size)},
                         {"count", type.count ? std::to_string(*type.count) : std::string()},
                         {"cost", optional(type.price)},
                         {"name", type.name},
                         {"offcut", type.offcut},
                         {"material", type.material},
                         {"origin", type.origin},
                         {"added", type.added}});
    }
    json parts = json::array();
    for (const engine::PartType& type : cutList.parts) {
        parts.push_back({{"size", decimal(type.size)},
                         {"count", std::to_string(type.count)},
                         {"name", type.name},
                         {"material", type.material},
                         {"stock", stockNamesCell(type.stock)}});
    }
    json materials = json::array();
    for (const engine::MaterialSettings& material : cutList.materials) {
        materials.push_back({{"name", material.name},
                             {"lossPerCut", optional(material.lossPerCut)},
                             {"trim", optional(material.trim)},
                             {"remnant", optional(material.remnant)}});
    }
    return {{"lossPerCut", given(cutList.lossPerCut)},
            {"trim", given(cutList.trim)},
            {"remnant", optional(cutList.remnant)},
            {"text", cutList.text},
            {"materials", std::move(materials)},
            {"stock", std::move(stock)},
            {"parts", std::move(parts)}};
}

// What the page says beside the plan: each material with its figures and each of its stock
// types used with its wholes and their cost, then the job's.
json totalsJson(const engine::CheckedCutPlan& plan, bool english) {
    const engine::CheckedCutList& checked = plan.cutList();
    const engine::CutList& cutList = checked.cutList();
    // Wholes used per stock type, under the same index as cutList.stock, so that the loop below
    // can look up both together.
    std::vector<std::int64_t> wholes(cutList.stock.size(), 0);
    for (const engine::CutWhole& whole : plan.plan().wholes) {
        ++wholes[whole.stock];
    }
    json materials = json::array();
    for (std::size_t m = 0; m < checked.materials().size(); ++m) {
        json stock = json::array();
        for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
            // Each material walks through the full stock and takes its own types, so a type
            // appears under one material, in stock order, and unused types are left out.
            if (wholes[s] > 0 && checked.materialOfStock(s) == m) {
                // Multiplied in whole thousandths, so no rounding creeps in: a cost of 12.5 is
                // 12500, and 3 wholes make 37500.
                const engine::Decimal cost{engine::costOf(cutList.stock[s]).thousandths * wholes[s]};
                stock.push_back({{"label", engine::stockLabel(cutList, s, english)},
                                 {"wholes", wholes[s]},
                                 {"cost", decimal(cost)}});
            }
        }
        // The figures stand in the same order as the checked materials, so m serves for both.
        const engine::CutPlanFigures& figures = plan.materialFigures()[m];
        materials.push_back({{"name", checked.materials()[m].name},
                             {"stock", std::move(stock)},
                             {"cost", decimal(figures.cost)},
                             {"lowerBound", decimal(figures.lowerBound)},
                             {"proven", figures.proven}});
    }
    // The job's cost, waste and remnants come from the engine's totals, not from adding up the
    // material entries above.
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

// A printout of the plan (print::printCutList or printSawList) as the page's sheets.
template <typename Print>
json reportJson(const engine::CheckedCutPlan& plan, bool english, std::string_view date,
                Print print) {
    // The canvas collects the sheets while print draws, so they are taken only after endDocument.
    // Any callable with these four arguments works, which lets both printouts share this code.
    PageCanvas canvas;
    canvas.beginDocument();
    print(plan, english, canvas, date);
    canvas.endDocument();
    return sheetsOf(canvas);
}

json labelsJson(const engine::CheckedCutPlan& plan, bool english) {
    json labels = json::array();
    for (const formats::PartLabel& label : formats::partLabels(plan, english)) {
        labels.push_back({{"text", label.text},
                          {"material", label.material},
                          {"part", label.part},
                          {"length", decimal(label.length)},
                          {"bar", label.bar},
                          {"piece", label.piece},
                          {"of", label.of}});
    }
    return labels;
}

// The rack after the plan, where the job's stock from rack.from on is the page's rack.
json rackJson(const engine::CheckedCutPlan& plan, const RackOfJob& rack) {
    // The start index still fits the planned list, because cutListResult puts the prepared offcuts
    // back in the places they came from.
    const std::vector<engine::StockType> after =
        engine::rackAfter(plan, rack.from, plan.cutList().cutList().text, rack.added);
    // A cut list holding only the stock goes through formOf, so the rack's rows have the same
    // cells as the form's stock table.
    engine::CutList offcuts;
    offcuts.stock = after;
    return {{"rows", formOf(offcuts)["stock"]}, {"csv", formats::stockCsv(after)}};
}

std::string planResult(const engine::CheckedCutPlan& plan, bool english, std::string_view date,
                       const std::optional<RackOfJob>& rack) {
    // All sections are derived from the same checked plan, so the text, diagram, printouts and
    // labels agree with each other.
    json answer = {{"result", "plan"},
                   {"lines", linesOf(formats::cutPlanText(plan, english))},
                   {"json", formats::cutPlanJson(plan)},
                   {"svg", formats::cutPlanSvg(plan, english)},
                   {"breaks", formats::diagramBreaks(plan, english)},
                   {"totals", totalsJson(plan, english)},
                   {"report", reportJson(plan, english, date, print::printCutList)},
                   {"sawLines", linesOf(formats::sawListText(plan, english))},
                   {"sawReport", reportJson(plan, english, date, print::printSawList)},
                   {"labels", labelsJson(plan, english)},
                   {"labelsCsv", formats::labelsCsv(plan, english)}};
    // The key is missing when the page named no rack; a rack that ends up empty still gets its
    // entry.
    if (rack) {
        answer["rack"] = rackJson(plan, *rack);
    }
    return document(answer);
}

// Serves both refusals, that of the check and that of a stock shortage, so the page handles them
// alike. The cut list goes into the JSON along with the message.
std::string refusal(const engine::CutList& cutList, const std::string& message) {
    return document({{"result", "refused"},
                     {"message", message},
                     {"json", formats::cutListRefusalJson(cutList, message)}});
}

// Where the file's problem lies, as data: the page marks the cell from it.
json placeJson(const formats::CutListFilePlace& place) {
    // A missing number becomes null, so the page can tell it from position 0.
    const auto number = [](const std::optional<std::size_t>& value) {
        return value ? json(*value) : json(nullptr);
    };
    return {{"file", place.file},     {"line", number(place.line)},
            {"column", number(place.column)}, {"list", place.list},
            {"entry", number(place.entry)},   {"field", place.field}};
}

std::string fileError(const formats::CutListFileError& error) {
    return document(
        {{"result", "fileError"}, {"message", error.what()}, {"place", placeJson(error.place())}});
}



// The file's cut list, and what the table's reader notes of it, a line each.
struct FileRead {
    engine::CutList cutList;
    std::vector<std::string> notes;
};

// The kinds "parts" and "stock" are read as CSV tables and fill only their own list; any other
// kind is read as a cut list in JSON and has no notes. A CutListFileError passes through to
// cutListFiles, which turns it into an answer.
FileRead readFile(std::string_view content, std::string_view kind, std::string_view fileName,
                  bool english) {
    FileRead read;
    if (kind == "parts") {
        formats::TableRead<engine::PartType> table = formats::readPartsCsv(content, fileName, english);
        read.cutList.parts = std::move(table.rows);
        read.notes = formats::tableNoteLines(table.notes, fileName, english);
    } else if (kind == "stock") {
        formats::TableRead<engine::StockType> table =
            formats::readStockCsv(content, fileName, english);
        read.cutList.stock = std::move(table.rows);
        read.notes = formats::tableNoteLines(table.notes, fileName, english);
    } else {
        read.cutList = formats::readCutListJson(content, fileName, english);
    }
    return read;
}

}  // namespace

// Runs the steps in a fixed order: read, merge the rack, check, solve, report. Each step that can
// refuse returns at once, so the later ones work only on accepted input. Only CutListFileError is
// caught here; other exceptions reach the caller.
std::string cutListResult(std::string_view jobJson, std::string_view fileName,
                          std::string_view languageCode, std::string_view date,
                          std::string_view rackFrom, std::string_view rackAdded) {
    const bool english = languageCode == "E";
    engine::CutList cutList;
    try {
        cutList = formats::readCutListJson(jobJson, fileName, english);
    } catch (const formats::CutListFileError& e) {
        return fileError(e);
    }
    // The rack index is tested against the stock as read, before anything uses it to form an
    // iterator.
    const std::optional<RackOfJob> rack = rackOf(rackFrom, rackAdded, cutList);
    if (rack) {
        // As spaltwerk-batch --rack plans with the rack: an offcut without a count is one piece.
        const auto first = cutList.stock.begin() + static_cast<std::ptrdiff_t>(rack->from);
        // rackStock gets a copy of the rack's part of the stock, and its result is moved back over
        // the same places. It must therefore return no more entries than it was given. This comes
        // before the check so that the check, the solver and the messages see the same stock.
        std::vector<engine::StockType> offcuts = engine::rackStock({first, cutList.stock.end()});
        std::move(offcuts.begin(), offcuts.end(), first);
    }
    const engine::CutListCheck checked = engine::checkCutList(cutList);
    if (const auto* refused = std::get_if<engine::CutListRefusal>(&checked)) {
        return refusal(cutList, engine::refusalMessage(cutList, *refused, english));
    }
    const minimum::CutListOutcome outcome =
        minimum::solveCutList(std::get<engine::CheckedCutList>(checked));
    // A shortage is answered as a refusal; proven is passed on because the message depends on it.
    // Past this point the outcome must hold a plan, or std::get would throw.
    if (const auto* shortage = std::get_if<minimum::StockShortage>(&outcome)) {
        return refusal(cutList, engine::shortageMessage(cutList, shortage->leftOver,
                                                        shortage->proven, english));
    }
    return planResult(std::get<engine::CheckedCutPlan>(outcome), english, date, rack);
}

// Neither checks nor solves the list, so one that could not be planned can still be loaded and
// edited. It answers with the form's cells and with the list written back as JSON and as both
// tables.
std::string cutListFiles(std::string_view content, std::string_view kind, std::string_view fileName,
                         std::string_view languageCode) {
    try {
        const FileRead read = readFile(content, kind, fileName, languageCode == "E");
        const engine::CutList& cutList = read.cutList;
        return document({{"result", "read"},
                         {"cutList", formOf(cutList)},
                         {"notes", read.notes},
                         {"json", formats::cutListJson(cutList)},
                         {"partsCsv", formats::partsCsv(cutList.parts)},
                         {"stockCsv", formats::stockCsv(cutList.stock)}});
    } catch (const formats::CutListFileError& e) {
        return fileError(e);
    }
}

}  // namespace spaltwerk::web
