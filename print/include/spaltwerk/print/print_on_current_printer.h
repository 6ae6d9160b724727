#pragma once

#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::print {

// The Print command: prints the plan table's last result at once on the default printer, as a
// job named "spaltwerk", dated today in the system's short date format. Needs a
// QGuiApplication. Throws PrintError when there is no default printer, when the print system
// says its queue refuses jobs or is stopped, when the job fails, or when it did not reach the
// queue.
void printOnCurrentPrinter(const engine::PlanTable& planTable);

}  // namespace spaltwerk::print
