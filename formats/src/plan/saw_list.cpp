/*
 * Builds the list to work through at the saw: a head with the totals, a block for each run of
 * bars, and the number of cuts at the end. SawList collects these in blocks_, where headings are
 * marked to stay with the block after them, and sawListText renders the same blocks that
 * sawListBlocks returns. A run is printed once, from its first bar, so barLines relies on barRuns
 * putting only bars that are cut alike into one run.
 */
#include <spaltwerk/formats/saw_list.h>

#include "plan/bar_runs.h"
#include "plan/cut_plan_words.h"
#include "plan/length_column.h"
#include "plan/text_blocks.h"

namespace spaltwerk::formats {

namespace {

using engine::CutWhole;
using engine::Decimal;

constexpr std::string_view kBox = "[ ] ";
constexpr std::string_view kTimes = " \xC3\x97 ";   // " × "
constexpr std::string_view kDash = "\xE2\x80\x93";  // "–"

class SawList {
  public:
    // grouped_ is computed from checked_, so checked_ must stay declared before it: members are
    // initialised in the order of their declaration. The references reach into plan, which has to
    // outlive this object.
    SawList(const engine::CheckedCutPlan& plan, bool english)
        : checked_(plan.cutList()),
          cutList_(plan.cutList().cutList()),
          plan_(plan.plan()),
          english_(english),
          grouped_(byMaterial(checked_)),
          words_(cutPlanWords(english)) {}

    // To be called once, as take() moves the blocks out at the end.
    std::vector<CutPlanTextBlock> blocks() {
        // Summed over the wholes, not the runs, and before the first block is added, because the
        // head already states the total that the last line repeats.
        std::int64_t cuts = 0;
        for (const CutWhole& whole : plan_.wholes) {
            cuts += engine::sawCutsOf(checked_, whole);
        }
        head(cuts);
        // Both start empty, so the first run gets its headings. A stock type has one material, so
        // a change of material also brings a new stock heading below the material's.
        std::optional<std::size_t> material;
        std::optional<std::size_t> stock;
        for (const BarRun& run : barRuns(plan_)) {
            const CutWhole& whole = plan_.wholes[run.first];
            const std::size_t nextMaterial = checked_.materialOfStock(whole.stock);
            if (grouped_ && material != nextMaterial) {
                blocks_.add({""});
                blocks_.add({materialHeading(checked_, nextMaterial, words_)}, true);
            }
            if (stock != whole.stock) {
                blocks_.add({""});
                blocks_.add({stockHeading(cutList_, whole.stock, english_)}, true);
            }
            material = nextMaterial;
            stock = whole.stock;
            blocks_.add(barLines(run));
        }
        blocks_.add({""});
        blocks_.add({std::string(words_.cutsInAll) + ": " + std::to_string(cuts)});
        return blocks_.take();
    }

  private:
    void head(std::int64_t cuts) {
        std::vector<std::string> lines;
        if (hasTextLine(cutList_)) {
            lines.push_back(cutList_.text);
        }
        lines.push_back(std::string(words_.sawList) + ": " + cutListFacts(cutList_, words_) + "; " +
                        barsCount(words_, static_cast<std::int64_t>(plan_.wholes.size())) + ", " +
                        cutsCount(words_, cuts));
        blocks_.add(std::move(lines));
    }

    // "[ ] Bar 7:" or "[ ] Bars 3–6, 4 × this bar:"
    std::string barTitle(const BarRun& run) const {
        // run.first is an index, so first 2 and count 4 give the bars 3 to 2 + 4 = 6.
        const std::string first = std::to_string(run.first + 1);
        if (run.count == 1) {
            return std::string(kBox) + std::string(words_.barNumber) + " " + first + ":";
        }
        return std::string(kBox) + std::string(words_.barsNumbers) + " " + first +
               std::string(kDash) + std::to_string(run.first + run.count) + ", " +
               std::to_string(run.count) + std::string(kTimes) + std::string(words_.thisBar) + ":";
    }

    std::vector<std::string> barLines(const BarRun& run) const {
        const CutWhole& whole = plan_.wholes[run.first];
        const engine::Material& material =
            checked_.materials()[checked_.materialOfStock(whole.stock)];
        const std::vector<Decimal> starts = engine::pieceStarts(checked_, whole);
        // Each cut: its mark, the length of what it ends (none for the trim) and its name.
        struct Cut {
            std::string mark;
            std::string length;
            std::string name;
        };
        std::vector<Cut> cuts;
        if (material.trim.thousandths > 0) {
            cuts.push_back({decimalText(material.trim), "", std::string(words_.trim)});
        }
        for (std::size_t i = 0; i < whole.pieces.size(); ++i) {
            const engine::PartType& part = cutList_.parts[whole.pieces[i]];
            // The mark is where the piece ends, on the same scale as its start: a piece of 300
            // that starts at 1002.5 ends at 1302500 thousandths, which is 1302.5.
            cuts.push_back({decimalText({starts[i].thousandths + part.size.thousandths}),
                            decimalText(part.size), part.name});
        }
        // The widths are settled over the column headings and all cuts before any row is built,
        // since a row can't be padded until the widest entry is known. The lengths 12.5 and 1200
        // alone would need 4 + 2 characters: 12.5 gets two blanks before it and 1200 two after it.
        LengthColumn marks;
        LengthColumn lengths;
        marks.add(std::string(words_.mark));
        lengths.add(std::string(words_.length));
        for (const Cut& cut : cuts) {
            marks.add(cut.mark);
            lengths.add(cut.length);
        }
        std::vector<std::string> lines = {barTitle(run)};
        const auto row = [&](const std::string& mark, const std::string& length,
                             const std::string& name) {
            std::string line = "    " + padded(mark, marks.width()) + "  " +
                               padded(length, lengths.width()) + "  " + name;
            // Drops trailing blanks, which the heading row has because its name is empty.
            return line.substr(0, line.find_last_not_of(' ') + 1);
        };
        lines.push_back(row(std::string(words_.mark), std::string(words_.length), ""));
        for (const Cut& cut : cuts) {
            // The trim has no length; row pads the empty text to the column's width, so the name
            // after it still lines up.
            lines.push_back(row(cut.mark, cut.length.empty() ? "" : lengths.cell(cut.length),
                                cut.name));
        }
        std::string rest = "    " + capitalised(leftoverText(words_, engine::wholeUseOf(checked_, whole))) +
                           "; " + cutsCount(words_, engine::sawCutsOf(checked_, whole));
        // The cuts on this line are those of one bar, so for a run of several the text says that
        // they hold for each.
        if (run.count > 1) {
            rest.append(" ").append(words_.cutsEach);
        }
        lines.push_back(std::move(rest));
        return lines;
    }

    const engine::CheckedCutList& checked_;
    const engine::CutList& cutList_;
    const engine::CutPlan& plan_;
    bool english_;
    bool grouped_;
    const CutPlanWords& words_;
    TextBlocks blocks_;
};

}  // namespace

std::vector<CutPlanTextBlock> sawListBlocks(const engine::CheckedCutPlan& plan, bool english) {
    return SawList(plan, english).blocks();
}

std::string sawListText(const engine::CheckedCutPlan& plan, bool english) {
    return textOf(sawListBlocks(plan, english));
}

}  // namespace spaltwerk::formats
