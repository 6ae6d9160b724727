#pragma once

#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::print {

// How the printout moves down a page, in page rows.
inline constexpr int kLineSpacing = 80;      // from one line to the next
inline constexpr int kBreakAfterRow = 3800;  // a whole that starts below this row takes a new page
inline constexpr int kNewPageRow = 100;      // the row a new page starts from

// Whether lineCount lines, the first one line spacing below row and each following one line
// spacing lower, end within the page.
bool linesFitBelow(int row, int lineCount, int lineHeight);

// Whether a whole's block of lineCount lines must start on a new page: the block starts below
// the break row, or it would run off the bottom of the page.
bool wholeStartsNewPage(int row, int lineCount, int lineHeight);

}  // namespace spaltwerk::print
