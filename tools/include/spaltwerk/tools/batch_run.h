#pragma once

#include <ostream>
#include <string_view>

#include <spaltwerk/tools/batch_options.h>
#include <spaltwerk/tools/exit_codes.h>

namespace spaltwerk::tools {

// Calculates the job of a job file and writes the plan in the chosen format on out; a refusal
// goes to err (and, as JSON, to out too). Returns kExitPlan for a plan, kExitRefused for a refusal.
// A job that is JSON by its content is a cut list (runCutList). Throws JobFileError for a broken
// job file, formats::CutListFileError for a broken cut list naming jobName, and ConversionError
// for a field that is no whole number, before anything is written.
int runBatch(const BatchOptions& options, std::string_view jobText, std::string_view jobName,
             std::ostream& out, std::ostream& err);

}  // namespace spaltwerk::tools
