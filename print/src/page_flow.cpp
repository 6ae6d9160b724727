/*
 * Decides by row arithmetic when a page is full.
 */
#include "page_flow.h"

namespace spaltwerk::print {

bool linesFitBelow(int row, int lineCount, int lineHeight) {
    // Two lines below row 3700 end at 3860, which leaves 130 rows for the line height.
    const int lastRow = row + lineCount * kLineSpacing;
    return lastRow + lineHeight <= kPageRows;
}

bool wholeStartsNewPage(int row, int lineCount, int lineHeight) {
    return row > kBreakAfterRow || !linesFitBelow(row, lineCount, lineHeight);
}

}  // namespace spaltwerk::print
