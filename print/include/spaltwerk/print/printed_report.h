#pragma once

#include <string_view>

#include <spaltwerk/engine/plan_table.h>
#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::print {

// Prints the last result held in the plan table as one job on the canvas: the header with the
// date, the whole size and loss per cut, the part types, the text line, one block per whole,
// paged, and the closing note, in the language of the plan table's language code.
// date: today's date as the system writes it short.
void printReport(const engine::PlanTable& planTable, ReportCanvas& canvas, std::string_view date);

}  // namespace spaltwerk::print
