#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::web {

// What the page asks of the engine, each answered as one JSON document (UTF-8; bytes that are no
// UTF-8 become U+FFFD). The job is a job file's text, as spaltwerk-batch reads it.

// Calculate in the language "D" or "E" (German otherwise), the printout dated date:
// {"result": "plan", "lines", "wholes", "waste", "svg", "breaks", "report", "handOver"} (breaks:
// where the diagram may be cut onto the next sheet, formats::diagramBreaks; handOver: the plan
// for the solver's module, window_hand_over.h),
// {"result": "refused", "message", "lines": [], "report"},
// {"result": "conversionError", "message", "field"} or {"result": "jobFileError", "message"}.
std::string calculationResult(std::string_view jobText, std::string_view languageCode,
                              std::string_view date);

// The job's 39 fields by name, {"fields": {...}}, or {"error": "line 3: ..."}.
std::string jobFields(std::string_view jobText);

// {"version": "1.56"}
std::string versionResult();

}  // namespace spaltwerk::web
