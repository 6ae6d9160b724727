#include <spaltwerk/print/printed_report.h>

#include <string>

#include <spaltwerk/engine/result_report.h>
#include "page_flow.h"
#include "report_layout.h"
#include "report_line_writer.h"
#include "report_texts.h"
#include "whole_block.h"

namespace spaltwerk::print {

namespace {

using engine::PlanTable;

constexpr int kRightColumn = 800;
// A left-column text keeps this far from the right column: about a blank at 10 points.
constexpr int kColumnGap = 30;

constexpr int kFirstRuleRow = 370;
constexpr int kColumnHeadRow = 450;
// Extra room below a whole of ten or more pieces, and once more below one of twenty or more.
constexpr int kBlockGap = 50;

// The part types print in field order, TM1 ... TM19; record 10 never holds one.
constexpr int kLastSizeField = 19;

std::string value(const PlanTable& planTable, int record) {
    return std::to_string(planTable[record].jobValue);
}

// One printout, top to bottom; r is the row of the line last drawn.
class Printout {
  public:
    Printout(const PlanTable& planTable, ReportCanvas& canvas)
        : planTable_(planTable),
          texts_(reportTexts(planTable.isEnglish())),
          canvas_(canvas),
          writer_(canvas) {}

    // The header, the job's values and the text line.
    void job(std::string_view date) {
        writer_.setFontSize(kHeaderPoints);
        canvas_.setFontName(kFontName);
        writer_.line(kLeftColumn, kHeaderRow, texts_.header + std::string(date));
        writer_.setFontSize(kBodyPoints);
        lineHeight_ = canvas_.lineHeight(kBodyPoints);
        writer_.line(kLeftColumn, kFirstBodyRow,
                     texts_.wholeSizeLabel + value(planTable_, engine::kWholeSizeRecord) +
                         texts_.lossLabel + value(planTable_, engine::kLossPerCutRecord));
        writer_.line(kLeftColumn, kFirstRuleRow, engine::kRuleLine);
        twoColumns(kColumnHeadRow, texts_.sizeHead, texts_.countHead);

        r_ = kColumnHeadRow;
        for (int i = 1; i <= kLastSizeField; ++i) {
            if (planTable_[engine::sizeRecord(i)].jobValue > 0) {
                r_ += kLineSpacing;
                twoColumns(r_, value(planTable_, engine::sizeRecord(i)),
                           value(planTable_, engine::countRecord(i)));
            }
        }
        nextLine(engine::kRuleLine);
        nextLine(planTable_.printText());
        nextLine(engine::kRuleLine);
    }

    // The block of whole w, on a new page where it must.
    void whole(int w) {
        const WholeBlock block = wholeBlock(w, planTable_[w]);
        const int lineCount = static_cast<int>(block.pieceLines.size());
        if (wholeStartsNewPage(r_, lineCount, lineHeight_)) {
            newPage();
        }
        r_ += kLineSpacing;
        twoColumns(r_, block.head, block.pieceLines[0]);
        for (int i = 1; i < lineCount; ++i) {
            r_ += kLineSpacing;
            writer_.line(kRightColumn, r_, block.pieceLines[static_cast<std::size_t>(i)]);
        }
        // A whole of ten or more pieces is followed by one gap, one of twenty or more by two.
        r_ += (lineCount - 1) * kBlockGap;
    }

    // The closing rule and note, on a new page when they would not fit.
    void closing() {
        if (!linesFitBelow(r_, 2, lineHeight_)) {
            newPage();
        }
        nextLine(engine::kRuleLine);
        nextLine(texts_.closingNote);
    }

  private:
    void twoColumns(int row, std::string_view left, std::string_view right) {
        writer_.lineBefore(kRightColumn - kColumnGap, kLeftColumn, row, left);
        writer_.line(kRightColumn, row, right);
    }

    void nextLine(std::string_view text) {
        r_ += kLineSpacing;
        writer_.line(kLeftColumn, r_, text);
    }

    void newPage() {
        canvas_.newPage();
        r_ = kNewPageRow;
    }

    const PlanTable& planTable_;
    const ReportTexts& texts_;
    ReportCanvas& canvas_;
    ReportLineWriter writer_;
    int lineHeight_ = 0;
    int r_ = 0;
};

}  // namespace

void printReport(const PlanTable& planTable, ReportCanvas& canvas, std::string_view date) {
    canvas.beginDocument();
    Printout printout(planTable, canvas);
    printout.job(date);
    for (int w = 1; w <= engine::kMaxWholes; ++w) {
        if (planTable[w].pattern[1] > 0) {
            printout.whole(w);
        }
    }
    printout.closing();
    canvas.endDocument();
}

}  // namespace spaltwerk::print
