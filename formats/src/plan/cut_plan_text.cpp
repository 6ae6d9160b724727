/*
 * Lays out a checked plan as text in German or English, in blocks of lines that can also be joined
 * into a single string. A builder object lives for one call: it adds the head, the stock types
 * with their patterns, the totals and last the remnants, then gives up the blocks. The patterns
 * are grouped once and used by both the body and the totals. Whether any material has a name is
 * also settled once, and decides if the body, the totals and the remnant list are told apart by
 * material.
 */
#include <spaltwerk/formats/cut_plan_text.h>

#include <algorithm>

#include "plan/cut_plan_patterns.h"
#include "plan/cut_plan_words.h"
#include "plan/length_column.h"
#include "plan/text_blocks.h"

namespace spaltwerk::formats {

namespace {

using engine::CutList;
using engine::CutWhole;
using engine::Decimal;

constexpr std::string_view kTimes = " \xC3\x97 ";  // " × "

// Multiplies in whole thousandths, so nothing is rounded: 5.5 is 5500, and three of them are
// 16500, or 16.5.
Decimal times(Decimal value, std::int64_t count) {
    return {value.thousandths * count};
}

// A run of equal neighbouring pieces of one whole.
struct PieceRun {
    std::size_t part = 0;
    std::int64_t count = 0;
};

// Only neighbours are merged, so the order of the pieces stays visible: parts 0, 0, 2, 0 give two
// of part 0, one of part 2 and one of part 0.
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

// Keeps references to the plan, its cut list and the word table, so the plan has to outlive the
// object. It is made for a single call of blocks, which hands over the collected lines.
class PlanText {
  public:
    PlanText(const engine::CheckedCutPlan& plan, bool english)
        : checked_(plan.cutList()),
          cutList_(plan.cutList().cutList()),
          plan_(plan),
          english_(english),
          grouped_(byMaterial(checked_)),
          words_(cutPlanWords(english)) {}

    std::vector<CutPlanTextBlock> blocks() {
        head();
        // ofMaterial returns pointers into this vector, so it has to stay alive and unchanged
        // until the totals are written.
        const std::vector<StockPatterns> byStock = patternsByStock(cutList_, plan_.plan());
        for (std::size_t m = 0; m < checked_.materials().size(); ++m) {
            const std::vector<const StockPatterns*> stocks = ofMaterial(byStock, m);
            // A material the plan takes no stock from gets no heading here; among named materials
            // the totals list it as not needed.
            if (stocks.empty()) {
                continue;
            }
            if (grouped_) {
                blocks_.add({materialHeading(checked_, m, words_)}, true);
                blocks_.add({""});
            }
            for (const StockPatterns* stock : stocks) {
                blocks_.add({stockLine(stock->stock, stock->wholes)}, true);
                for (const CutPattern& pattern : stock->patterns) {
                    blocks_.add(patternLines(pattern));
                }
                blocks_.add({""});
            }
        }
        totals(byStock);
        remnantList();
        return blocks_.take();
    }

  private:
    std::vector<const StockPatterns*> ofMaterial(const std::vector<StockPatterns>& byStock,
                                                 std::size_t material) const {
        std::vector<const StockPatterns*> stocks;
        for (const StockPatterns& stock : byStock) {
            if (checked_.materialOfStock(stock.stock) == material) {
                stocks.push_back(&stock);
            }
        }
        return stocks;
    }

    void head() {
        std::vector<std::string> lines;
        if (hasTextLine(cutList_)) {
            lines.push_back(cutList_.text);
        }
        lines.push_back(std::string(words_.cutList) + ": " + cutListFacts(cutList_, words_));
        blocks_.add(std::move(lines));
        blocks_.add({""});
    }

    std::string inAll(Decimal length) const {
        return decimalText(length) + " " + std::string(words_.inAll);
    }

    // "7 bars, 35830.5 in all, cost 168.9"
    std::string barsLine(std::int64_t wholes, Decimal length, Decimal cost) const {
        return barsCount(words_, wholes) + ", " + inAll(length) + ", " + std::string(words_.cost) +
               " " + decimalText(cost);
    }

    // "KVH 6 m (6000): 3 bars, 18000 in all, cost 54"
    std::string stockLine(std::size_t stock, std::int64_t wholes) const {
        // Length and cost are those of one bar times the number of bars: 3 bars of 6000 at a cost
        // of 18 each give 18000 and 54.
        const engine::StockType& type = cutList_.stock[stock];
        return stockHeading(cutList_, stock, english_) + ": " +
               barsLine(wholes, times(type.size, wholes), times(engine::costOf(type), wholes));
    }

    // Goes over the runs twice: the first pass finds the widest count and collects the lengths,
    // the second writes the lines, since no line can be aligned before all widths are known.
    std::vector<std::string> patternLines(const CutPattern& pattern) const {
        const CutWhole& whole = plan_.plan().wholes[pattern.whole];
        // A pattern of two bars is headed "2 bars, each:", one of a single bar "1 bar:".
        std::vector<std::string> lines = {
            "  " + barsCount(words_, pattern.count) +
            (pattern.count > 1 ? ", " + std::string(words_.each) : std::string()) + ":"};
        const std::vector<PieceRun> runs = pieceRuns(whole);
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
        // Wholes of one pattern share stock type and pieces, so the first one's leftover speaks
        // for all of them.
        lines.push_back("    " + leftoverText(words_, engine::wholeUseOf(checked_, whole)));
        return lines;
    }

    // Each material's stock types and sum with its bound, or that it was not needed.
    void materialTotals(const std::vector<StockPatterns>& byStock,
                        std::vector<std::string>& lines) const {
        for (std::size_t m = 0; m < checked_.materials().size(); ++m) {
            const std::string heading = "  " + materialTitle(checked_, m, words_) + ": ";
            const std::vector<const StockPatterns*> stocks = ofMaterial(byStock, m);
            if (stocks.empty()) {
                lines.push_back(heading + std::string(words_.notNeeded));
                continue;
            }
            const engine::CutPlanTotals totals = engine::totalsOf(checked_, plan_.plan(), m);
            std::int64_t wholes = 0;
            for (const StockPatterns* stock : stocks) {
                wholes += stock->wholes;
            }
            lines.push_back(heading + barsLine(wholes, totals.stockLength, totals.cost) + "; " +
                            boundText(words_, plan_.materialFigures()[m]));
            for (const StockPatterns* stock : stocks) {
                lines.push_back("    " + stockLine(stock->stock, stock->wholes));
            }
        }
    }

    // Without named materials the stock types are listed directly; the lines for the job, the
    // waste, the bound and the patterns follow in either case.
    void totals(const std::vector<StockPatterns>& byStock) {
        blocks_.add({std::string(words_.totals)}, true);
        std::vector<std::string> lines;
        if (grouped_) {
            materialTotals(byStock, lines);
        } else {
            for (const StockPatterns& stock : byStock) {
                lines.push_back("  " + stockLine(stock.stock, stock.wholes));
            }
        }
        const engine::CutPlanTotals totals = engine::totalsOf(checked_, plan_.plan());
        lines.push_back("  " + std::string(words_.job) + ": " +
                        barsLine(static_cast<std::int64_t>(plan_.plan().wholes.size()),
                                 totals.stockLength, totals.cost));
        std::string waste =
            capitalised(std::string(words_.waste)) + " " + decimalText(totals.waste);
        // Added as soon as one material sets a remnant length, even when the plan leaves 0
        // remnants; without such a length the line gives the waste alone.
        if (anyRemnantLength()) {
            waste +=
                "; " + remnantsCount(words_, totals.remnantCount) + ", " + inAll(totals.remnants);
        }
        lines.push_back("  " + waste);
        lines.push_back("  " + capitalised(boundText(words_, plan_.figures())));
        lines.push_back("  " + patternsText(words_, plan_.figures()));
        blocks_.add(std::move(lines));
    }

    bool anyRemnantLength() const {
        const std::vector<engine::Material>& materials = checked_.materials();
        return std::any_of(materials.begin(), materials.end(),
                           [](const engine::Material& material) { return material.remnant; });
    }

    // The remnants as the stock list reader takes them, one length a line, with their material
    // where the materials have names.
    void remnantList() {
        const std::vector<engine::RemnantCount> remnants = engine::remnantsByLength(checked_, plan_.plan());
        if (remnants.empty()) {
            return;
        }
        // The totals end without a blank line, so the gap comes from here, and only when there is
        // a list to set apart.
        blocks_.add({""});
        std::string header(words_.remnantsHeader);
        // This condition and the one in the loop have to agree, or header and rows would differ in
        // their number of columns.
        if (grouped_) {
            header.append(",").append(words_.material);
        }
        std::vector<std::string> lines = {std::string(words_.remnantsAsStock), header};
        for (const engine::RemnantCount& remnant : remnants) {
            // Two remnants of 1063 become "1063,2,yes", or "1063,2,ja" in German.
            std::string line = decimalText(remnant.size) + "," + std::to_string(remnant.count) +
                               "," + std::string(words_.yes);
            if (grouped_) {
                line.append(",").append(csvCell(checked_.materials()[remnant.material].name));
            }
            lines.push_back(std::move(line));
        }
        blocks_.add(std::move(lines));
    }

    // Members are initialised in the order declared here, and grouped_ is computed from checked_,
    // so checked_ has to stay above it.
    const engine::CheckedCutList& checked_;
    const CutList& cutList_;
    const engine::CheckedCutPlan& plan_;
    // Kept beside the words because the engine's stock labels take the language itself.
    bool english_;
    bool grouped_;
    const CutPlanWords& words_;
    TextBlocks blocks_;
};

}  // namespace

std::vector<CutPlanTextBlock> cutPlanTextBlocks(const engine::CheckedCutPlan& plan, bool english) {
    return PlanText(plan, english).blocks();
}

std::string cutPlanText(const engine::CheckedCutPlan& plan, bool english) {
    return textOf(cutPlanTextBlocks(plan, english));
}

// Blocks are joined without a separator, so a blank line appears only where a block holds an empty
// line. The last line ends with a newline too.
std::string textOf(const std::vector<CutPlanTextBlock>& blocks) {
    std::string text;
    for (const CutPlanTextBlock& block : blocks) {
        for (const std::string& line : block.lines) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

}  // namespace spaltwerk::formats
