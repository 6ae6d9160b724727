#pragma once

#include <ostream>
#include <string_view>

#include <spaltwerk/tools/batch_options.h>

namespace spaltwerk::tools {

inline constexpr int kExitRefused = 1;

// Calculates the job of a job file and writes the plan in the chosen format on out; a refusal
// goes to err (and, as JSON, to out too). Returns 0 for a plan, kExitRefused for a refusal.
// Throws JobFileError for a broken job file and ConversionError for a field that is no whole
// number, before anything is written.
int runBatch(const BatchOptions& options, std::string_view jobText, std::ostream& out,
             std::ostream& err);

}  // namespace spaltwerk::tools
