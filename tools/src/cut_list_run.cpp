/*
 * Plans a cut list: cutListFromTables builds one from two CSV texts, and runCutList takes a cut
 * list through check, solver and output. The order there matters: rack offcuts join the stock
 * before the check, the solver sees only a list that passed it, and the rack is replaced only
 * after a plan was found and written out. One RackFile object lives across all these steps. The
 * plan and the rack's text go to out; notes, refusal messages and figures go to err.
 */
#include <spaltwerk/tools/cut_list_run.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <spaltwerk/engine/cut_list_check.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/formats/cut_list_csv.h>
#include <spaltwerk/engine/rack.h>
#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/part_labels.h>
#include <spaltwerk/formats/rack_text.h>
#include <spaltwerk/formats/saw_list.h>
#include <spaltwerk/tools/rack_file.h>
#include <spaltwerk/formats/json_writer.h>
#include <spaltwerk/formats/svg_writer.h>
#include <spaltwerk/tools/exit_codes.h>
#include <spaltwerk/tools/minimum_run.h>

namespace spaltwerk::tools {

namespace {

// A figure of the command line: a point or, as Germans type it, a comma before the places.
engine::Decimal figureOf(std::string_view option, const std::optional<std::string>& text) {
    // An option that was not given yields a default Decimal, not an error.
    if (!text) {
        return {};
    }
    engine::DecimalParse parsed = engine::parseDecimal(*text, '.');
    // The comma is tried only when the text is no number with a point, as with 2,5. Any other
    // error stands and is not retried, so a figure refused for another reason cannot slip through
    // under a second reading.
    if (!parsed.value && parsed.error == engine::DecimalError::NotANumber) {
        parsed = engine::parseDecimal(*text, ',');
    }
    if (!parsed.value) {
        throw UsageError(std::string(option) + ": \"" + *text +
                         "\" is not a decimal number of at least 0 with at most three places");
    }
    return *parsed.value;
}

// The message goes to err in every format; with JSON a document goes to out as well, so that a
// program reading out gets an answer without a plan. The exit code is left to the caller.
void refuse(const BatchOptions& options, const engine::CutList& cutList,
            const std::string& message, std::ostream& out, std::ostream& err) {
    if (options.format == OutputFormat::Json) {
        out << formats::cutListRefusalJson(cutList, message);
    }
    err << "message: " << message << '\n';
}

void writeStats(const engine::CheckedCutPlan& plan, std::ostream& err) {
    const engine::CutPlanTotals totals = engine::totalsOf(plan.cutList(), plan.plan());
    err << "wholes=" << plan.plan().wholes.size()
        << " cost=" << engine::formatDecimal(plan.figures().cost)
        << " lower_bound=" << engine::formatDecimal(plan.figures().lowerBound)
        << " proven=" << (plan.figures().proven ? 1 : 0)
        << " waste=" << engine::formatDecimal(totals.waste)
        << " remnants=" << totals.remnantCount << " patterns=" << plan.figures().patterns
        << " patterns_lower_bound=" << plan.figures().patternsLowerBound << '\n';
}

}  // namespace

// Both tables are read before the first note is written, and the figures are parsed last, so a bad
// --loss throws UsageError after the notes are out.
engine::CutList cutListFromTables(const CutListTables& tables, std::string_view partsText,
                                  std::string_view stockText, bool english, std::ostream& err) {
    engine::CutList cutList;
    formats::TableRead<engine::PartType> parts =
        formats::readPartsCsv(partsText, tables.partsFile, english);
    formats::TableRead<engine::StockType> stock =
        formats::readStockCsv(stockText, tables.stockFile, english);
    // The pairs hold copies of the notes and file names, so parts and stock are still whole for
    // the moves below.
    for (const auto& [notes, file] : {std::pair(parts.notes, tables.partsFile),
                                      std::pair(stock.notes, tables.stockFile)}) {
        for (const std::string& line : formats::tableNoteLines(notes, file, english)) {
            err << "note: " << line << '\n';
        }
    }
    cutList.parts = std::move(parts.rows);
    cutList.stock = std::move(stock.rows);
    cutList.lossPerCut = figureOf("--loss", tables.lossPerCut);
    cutList.trim = figureOf("--trim", tables.trim);
    // Unlike loss and trim, an absent --remnant assigns nothing, and cutList.remnant keeps its
    // initial value.
    if (tables.remnant) {
        cutList.remnant = figureOf("--remnant", tables.remnant);
    }
    return cutList;
}

namespace {

// The rack's offcuts read into the cut list's stock, after the job's own; what the table's
// reader notes of it goes to err. A rack its reader refuses is a rack that cannot be read.
void addRack(const RackFile& rack, bool english, engine::CutList& cutList, std::ostream& err) {
    if (rack.content().empty()) {
        return;  // a rack not yet written, or emptied
    }
    formats::TableRead<engine::StockType> offcuts;
    try {
        offcuts = formats::readStockCsv(rack.content(), rack.path(), english);
    } catch (const formats::CutListFileError& e) {
        throw RackError(e.what());
    }
    for (const std::string& line : formats::tableNoteLines(offcuts.notes, rack.path(), english)) {
        err << "note: " << line << '\n';
    }
    // Appending at the end keeps the job's own stock at its old indexes and puts the rack's
    // offcuts in one run behind it. keepRack relies on this when it passes firstRackStock on.
    for (engine::StockType& offcut : engine::rackStock(std::move(offcuts.rows))) {
        cutList.stock.push_back(std::move(offcut));
    }
}

// The switch has no default, so a compiler that warns of unhandled enumerators points here when
// OutputFormat grows.
void writePlan(const BatchOptions& options, const engine::CheckedCutPlan& plan,
               std::ostream& out) {
    const bool english = options.english();
    switch (options.format) {
        case OutputFormat::Json:
            out << formats::cutPlanJson(plan);
            break;
        case OutputFormat::Svg:
            out << formats::cutPlanSvg(plan, english);
            break;
        case OutputFormat::Saw:
            out << formats::sawListText(plan, english);
            break;
        case OutputFormat::Labels:
            out << formats::labelsCsv(plan, english);
            break;
        case OutputFormat::Text:
            out << formats::cutPlanText(plan, english);
            break;
    }
}

// What the rack becomes: after the text or the saw list, and with --commit written.
void keepRack(const BatchOptions& options, const engine::CheckedCutPlan& plan,
              std::size_t firstRackStock, RackFile& rack, std::ostream& out, std::ostream& err) {
    // Worked out even without --commit, because the text and the saw list show what the rack would
    // become.
    const std::vector<engine::StockType> after =
        engine::rackAfter(plan, firstRackStock, plan.cutList().cutList().text, options.today);
    // JSON, SVG and the label table are each one document in a fixed format, which lines of text
    // after them would break.
    if (options.format == OutputFormat::Text || options.format == OutputFormat::Saw) {
        out << '\n' << formats::rackText(after, rack.path(), options.english());
    }
    // The note follows the replacement, so it is not written if replace throws.
    if (options.commit) {
        rack.replace(formats::stockCsv(after));
        err << "note: " << rack.path() << (options.english() ? ": written" : ": geschrieben")
            << '\n';
    }
}

}  // namespace

int runCutList(const BatchOptions& options, engine::CutList cutList, std::ostream& out,
               std::ostream& err) {
    if (options.minimum) {
        // A cut list's plan is always the solver's: the option would only mislead.
        throw UsageError("--minimum goes with the window's job files; a cut list is always "
                         "planned for the least cost");
    }
    const bool english = options.english();
    // Held from reading to writing, so that no other run uses an offcut twice.
    std::optional<RackFile> rack;
    // Taken before addRack lengthens the list: with 3 stock types in the job and 2 offcuts
    // appended it is 3, and indexes 3 and 4 belong to the rack.
    const std::size_t firstRackStock = cutList.stock.size();
    if (options.rackFile) {
        rack.emplace(*options.rackFile, options.commit);
        addRack(*rack, english, cutList, err);
    }
    // The rack's offcuts are in the stock by now, so the check covers them too.
    const engine::CutListCheck checked = engine::checkCutList(cutList);
    if (const auto* refusal = std::get_if<engine::CutListRefusal>(&checked)) {
        refuse(options, cutList, engine::refusalMessage(cutList, *refusal, english), out, err);
        return kExitRefused;
    }
    minimum::WorkLimits limits = minimum::cutListWorkLimits();
    // An option not given counts as on. With off, the solver gets no work for reducing patterns
    // and the plan stays as the search for the cost found it.
    if (!options.fewestSetups.value_or(true)) {
        limits.patternWork = 0;
    }
    const minimum::CutListOutcome outcome =
        tools::solveCutList(std::get<engine::CheckedCutList>(checked), limits);
    // Too little stock is an answer of the solver, not a failure; failures arrive as exceptions
    // from solveCutList. Returning here leaves the rack as it was, even with --commit.
    if (const auto* shortage = std::get_if<minimum::StockShortage>(&outcome)) {
        refuse(options, cutList,
               engine::shortageMessage(cutList, shortage->leftOver, shortage->proven, english),
               out, err);
        return kExitRefused;
    }
    const auto& plan = std::get<engine::CheckedCutPlan>(outcome);
    // The plan is written before the rack is touched, so if replacing the rack throws, the plan is
    // already on out.
    writePlan(options, plan, out);
    if (rack) {
        keepRack(options, plan, firstRackStock, *rack, out, err);
    }
    if (options.stats) {
        writeStats(plan, err);
    }
    return kExitPlan;
}

}  // namespace spaltwerk::tools
