#pragma once

#include <ostream>
#include <string_view>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/tools/batch_options.h>

namespace spaltwerk::tools {

// The cut list of two tables and the figures beside them; what the readers note of the tables
// (columns passed over, a file read as Windows-1252) goes to err, a line each. Throws
// formats::CutListFileError for a table that breaks its format and UsageError for a figure that
// is no decimal number.
engine::CutList cutListFromTables(const CutListTables& tables, std::string_view partsText,
                                  std::string_view stockText, bool english, std::ostream& err);

// Plans a cut list through the solver plugin and writes the plan in the chosen format on out; a
// refusal (a check, or stock that runs short) goes to err (and, as JSON, to out too). Returns
// kExitPlan or kExitRefused. Every plan is checked against the cut list's rules before it is
// written (engine::checkCutPlan): one that breaks a rule is an internal error. Throws UsageError
// with --minimum, which goes with the window's job files only.
//
// With a rack (options.rackFile) its offcuts join the stock, and the rack is held locked from
// reading to writing; after a plan, what the rack becomes follows the text or the saw list, and
// with options.commit it is written (engine::rackAfter). Throws RackError for a rack that cannot
// be read, locked or written, or that its reader refuses; the rack is then as it was.
int runCutList(const BatchOptions& options, engine::CutList cutList, std::ostream& out,
               std::ostream& err);

}  // namespace spaltwerk::tools
