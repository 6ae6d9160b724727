#pragma once

#include <string_view>

#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::print {

// Prints a cut list's plan onto a document the caller has begun and will end, so that more may
// follow on its pages (the cutting diagram): the header with the date, then the lines of the
// plan's text (formats::cutPlanText) in English or German, the job's text line first. A cutting
// pattern, and a heading with the block after it, stay on one page unless they are longer than
// a page; a line too wide for the page is set smaller. Returns the row below the last line on
// the last page.
// date: today's date as the system writes it short.
int printCutList(const engine::CheckedCutPlan& plan, bool english, ReportCanvas& canvas,
                 std::string_view date);

// The saw list (formats::sawListBlocks) printed the same way: each bar, or run of identical bars,
// with its box to tick kept on one page.
int printSawList(const engine::CheckedCutPlan& plan, bool english, ReportCanvas& canvas,
                 std::string_view date);

}  // namespace spaltwerk::print
