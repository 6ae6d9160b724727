#include <spaltwerk/print/cut_list_report.h>

#include <string>
#include <vector>

#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/saw_list.h>

#include "page_flow.h"
#include "report_layout.h"
#include "report_line_writer.h"
#include "report_texts.h"

namespace spaltwerk::print {

namespace {

using formats::CutPlanTextBlock;

// The lines of the block at index first and of every block it is kept with.
int linesKeptTogether(const std::vector<CutPlanTextBlock>& blocks, std::size_t first) {
    std::size_t last = first;
    while (blocks[last].keepWithNext && last + 1 < blocks.size()) {
        ++last;
    }
    int lines = 0;
    for (std::size_t b = first; b <= last; ++b) {
        lines += static_cast<int>(blocks[b].lines.size());
    }
    return lines;
}

// One printout, top to bottom; r is the row of the line last drawn.
class CutListPrintout {
  public:
    CutListPrintout(ReportCanvas& canvas, bool english)
        : texts_(reportTexts(english)), canvas_(canvas), writer_(canvas) {}

    void header(std::string_view date) {
        writer_.setFontSize(kHeaderPoints);
        canvas_.setFontName(kFontName);
        writer_.line(kLeftColumn, kHeaderRow, texts_.header + std::string(date));
        writer_.setFontSize(kBodyPoints);
        lineHeight_ = canvas_.lineHeight(kBodyPoints);
        r_ = kFirstBodyRow - kLineSpacing;
    }

    // The block at index b, on a new page where it and the blocks kept with it would not fit
    // below the last line but would on a page of their own.
    void block(const std::vector<CutPlanTextBlock>& blocks, std::size_t b) {
        const int together = linesKeptTogether(blocks, b);
        if (!linesFitBelow(r_, together, lineHeight_) &&
            linesFitBelow(kNewPageRow, together, lineHeight_)) {
            newPage();
        }
        for (const std::string& line : blocks[b].lines) {
            if (!linesFitBelow(r_, 1, lineHeight_)) {
                newPage();
            }
            // An empty line parts blocks; at the top of a page there is nothing to part.
            if (line.empty() && r_ == kNewPageRow) {
                continue;
            }
            r_ += kLineSpacing;
            if (!line.empty()) {
                writer_.line(kLeftColumn, r_, line);
            }
        }
    }

    int rowBelowLastLine() const { return r_ + lineHeight_; }

  private:
    void newPage() {
        canvas_.newPage();
        r_ = kNewPageRow;
    }

    const ReportTexts& texts_;
    ReportCanvas& canvas_;
    ReportLineWriter writer_;
    int lineHeight_ = 0;
    int r_ = 0;
};

int printTextBlocks(const std::vector<formats::CutPlanTextBlock>& blocks, bool english,
                    ReportCanvas& canvas, std::string_view date) {
    CutListPrintout printout(canvas, english);
    printout.header(date);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        printout.block(blocks, b);
    }
    return printout.rowBelowLastLine();
}

}  // namespace

int printCutList(const engine::CheckedCutPlan& plan, bool english, ReportCanvas& canvas,
                 std::string_view date) {
    return printTextBlocks(formats::cutPlanTextBlocks(plan, english), english, canvas, date);
}

int printSawList(const engine::CheckedCutPlan& plan, bool english, ReportCanvas& canvas,
                 std::string_view date) {
    return printTextBlocks(formats::sawListBlocks(plan, english), english, canvas, date);
}

}  // namespace spaltwerk::print
