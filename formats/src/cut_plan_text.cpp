/*
 * Lays out a cutting plan as plain text in blocks of lines: a head, a section for each stock type
 * with its patterns, the totals, and a list of the remnants if there are any. cutPlanTextBlocks
 * checks the plan and then runs PlanText once; cutPlanText joins the same blocks into one string.
 * Within PlanText the sections go through add(), which appends to blocks_, so the order of calls
 * in blocks() is the order of the text. blocks() moves blocks_ out at the end, so an instance
 * serves for one run only.
 */
#include <spaltwerk/formats/cut_plan_text.h>

#include <algorithm>

#include "cut_plan_check.h"
#include "cut_plan_patterns.h"
#include "cut_plan_remnants.h"
#include "cut_plan_words.h"
#include "single_line.h"

namespace spaltwerk::formats {

namespace {

using engine::CutList;
using engine::CutWhole;
using engine::Decimal;

constexpr std::string_view kTimes = " \xC3\x97 ";  // " × "

std::string padded(const std::string& text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping round when the text is already wider
    // than the column; such text comes back unchanged. The width counts bytes, which is enough for
    // figures.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

// A column of lengths lined up at their points: the units right-aligned, the places after them
// left-aligned.
class LengthColumn {
  public:
    // A length without a point counts wholly as units: find gives npos, min brings that down to
    // the size, and no places remain.
    void add(const std::string& length) {
        const std::size_t point = std::min(length.find('.'), length.size());
        units_ = std::max(units_, point);
        places_ = std::max(places_, length.size() - point);
    }

    // Every length of the column must have gone through add() first, or the widths may be too
    // small. After adding 1200 and 87.5, units_ is 4 and places_ is 2, so the cells are "1200  "
    // and "  87.5", both 6 wide.
    std::string cell(const std::string& length) const {
        const std::size_t point = std::min(length.find('.'), length.size());
        const std::string aligned = padded(length, units_ - point + length.size());
        return aligned + std::string(units_ + places_ - aligned.size(), ' ');
    }

  private:
    std::size_t units_ = 0;
    std::size_t places_ = 0;  // with the point
};

// Multiplies the thousandths as an integer, so the product has no rounding.
Decimal times(Decimal value, std::int64_t count) {
    return {value.thousandths * count};
}

// A run of equal neighbouring pieces of one whole.
struct PieceRun {
    std::size_t part = 0;
    std::int64_t count = 0;
};

// Only neighbours are merged, which keeps the order of the pieces: parts 0, 0, 1, 0 give three
// runs, two of part 0, one of part 1 and one of part 0.
std::vector<PieceRun> pieceRuns(const CutWhole& whole) {
    std::vector<PieceRun> runs;
    for (const std::size_t part : whole.pieces) {
        if (!runs.empty() && runs.back().part == part) {
            ++runs.back().count;
        } else {
            runs.push_back({part, 1});
        }
    }
    return runs;
}

class PlanText {
  public:
    PlanText(const CutList& cutList, const engine::CutPlan& plan, const CutPlanFigures& figures,
             bool english)
        : cutList_(cutList),
          plan_(plan),
          figures_(figures),
          english_(english),
          words_(cutPlanWords(english)) {}

    std::vector<CutPlanTextBlock> blocks() {
        head();
        const std::vector<StockPatterns> byStock = patternsByStock(cutList_, plan_);
        for (const StockPatterns& stock : byStock) {
            // The flag marks this line as belonging with the block after it, so that a stock
            // heading need not be parted from its first pattern.
            add({stockLine(stock.stock, stock.wholes)}, true);
            for (const CutPattern& pattern : stock.patterns) {
                add(patternLines(pattern));
            }
            add({""});
        }
        totals(byStock);
        remnantList();
        return std::move(blocks_);
    }

  private:
    void add(std::vector<std::string> lines, bool keepWithNext = false) {
        for (std::string& line : lines) {
            // A name or the list's text may hold line breaks, but an entry has to stay one line,
            // since cutPlanText ends each with a break of its own.
            line = singleLine(line);
        }
        blocks_.push_back({std::move(lines), keepWithNext});
    }

    void head() {
        std::vector<std::string> lines;
        if (cutList_.text.find_first_not_of(" \t\r\n") != std::string::npos) {
            lines.push_back(cutList_.text);
        }
        lines.push_back(std::string(words_.cutList) + ": " + cutListFacts(cutList_, words_));
        add(std::move(lines));
        add({""});
    }

    std::string inAll(Decimal length) const {
        return decimalText(length) + " " + std::string(words_.inAll);
    }

    // "KVH 6 m (6000): 3 bars, 18000 in all, cost 54"
    std::string stockLine(std::size_t stock, std::int64_t wholes) const {
        const engine::StockType& type = cutList_.stock[stock];
        return stockHeading(cutList_, stock, english_) + ": " + barsCount(words_, wholes) + ", " +
               inAll(times(type.size, wholes)) + ", " + std::string(words_.cost) + " " +
               decimalText(times(engine::costOf(type), wholes));
    }

    std::vector<std::string> patternLines(const CutPattern& pattern) const {
        // One bar of the plan stands for all the bars of the pattern; pattern.whole is its index
        // in the plan.
        const CutWhole& whole = plan_.wholes[pattern.whole];
        std::vector<std::string> lines = {
            "  " + barsCount(words_, pattern.count) +
            (pattern.count > 1 ? ", " + std::string(words_.each) : std::string()) + ":"};
        const std::vector<PieceRun> runs = pieceRuns(whole);
        // The first pass over the runs finds the column widths and the second writes the lines, as
        // no line can be aligned before all runs are known.
        std::size_t countWidth = 0;
        LengthColumn lengths;
        for (const PieceRun& run : runs) {
            countWidth = std::max(countWidth, std::to_string(run.count).size());
            lengths.add(decimalText(cutList_.parts[run.part].size));
        }
        for (const PieceRun& run : runs) {
            const engine::PartType& part = cutList_.parts[run.part];
            std::string line = "    " + padded(std::to_string(run.count), countWidth) +
                               std::string(kTimes) + lengths.cell(decimalText(part.size));
            if (!part.name.empty()) {
                line += "  " + part.name;
            }
            // No blanks at the end of a line of a part without a name.
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        // This is the leftover of a single bar, not the sum over pattern.count bars.
        lines.push_back("    " + leftoverText(words_, engine::wholeUseOf(cutList_, whole)));
        return lines;
    }

    void totals(const std::vector<StockPatterns>& byStock) {
        add({std::string(words_.totals)}, true);
        std::vector<std::string> lines;
        for (const StockPatterns& stock : byStock) {
            lines.push_back("  " + stockLine(stock.stock, stock.wholes));
        }
        const engine::CutPlanTotals totals = engine::totalsOf(cutList_, plan_);
        lines.push_back("  " + std::string(words_.job) + ": " +
                        barsCount(words_, static_cast<std::int64_t>(plan_.wholes.size())) + ", " +
                        inAll(totals.stockLength) + ", " + std::string(words_.cost) + " " +
                        decimalText(totals.cost));
        std::string waste =
            capitalised(std::string(words_.waste)) + " " + decimalText(totals.waste);
        // Remnant figures appear whenever the list sets a remnant length, even if the plan then
        // leaves none.
        if (cutList_.remnant) {
            waste +=
                "; " + remnantsCount(words_, totals.remnantCount) + ", " + inAll(totals.remnants);
        }
        lines.push_back("  " + waste);
        lines.push_back("  " + capitalised(boundText(words_, totals.cost, figures_)));
        add(std::move(lines));
    }

    // The remnants as the stock list reader takes them, one length a line.
    void remnantList() {
        const std::vector<RemnantCount> remnants = remnantsByLength(cutList_, plan_);
        if (remnants.empty()) {
            return;
        }
        add({""});
        std::vector<std::string> lines = {std::string(words_.remnantsAsStock),
                                          std::string(words_.remnantsHeader)};
        for (const RemnantCount& remnant : remnants) {
            // The row follows the columns of remnantsHeader: in English, two remnants of 850 give
            // "850,2,yes".
            lines.push_back(decimalText(remnant.size) + "," + std::to_string(remnant.count) + "," +
                            std::string(words_.yes));
        }
        add(std::move(lines));
    }

    const CutList& cutList_;
    const engine::CutPlan& plan_;
    const CutPlanFigures& figures_;
    bool english_;
    const CutPlanWords& words_;
    std::vector<CutPlanTextBlock> blocks_;
};

}  // namespace

std::vector<CutPlanTextBlock> cutPlanTextBlocks(const CutList& cutList, const engine::CutPlan& plan,
                                                const CutPlanFigures& figures, bool english) {
    requireWritablePlan(cutList, plan, figures);
    return PlanText(cutList, plan, figures, english).blocks();
}

std::string cutPlanText(const CutList& cutList, const engine::CutPlan& plan,
                        const CutPlanFigures& figures, bool english) {
    std::string text;
    for (const CutPlanTextBlock& block : cutPlanTextBlocks(cutList, plan, figures, english)) {
        for (const std::string& line : block.lines) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

}  // namespace spaltwerk::formats
