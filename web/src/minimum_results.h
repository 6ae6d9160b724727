#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::web {

// The fewest wholes for the window's plan that the engine's module handed over with its answer
// (window_hand_over.h), as spaltwerk-batch --minimum gives them, beside what the window's plan
// lacks without the solver (its bound, its JSON document). One JSON document:
// {"result": "plan", "lowerBound", "proven", "windowWholes",
//  "minimum": {"lines", "wholes", "waste", "svg", "breaks", "json", "report"}, "window": {"json"}},
// or {"result": "handOverError", "message"} for a text that is no such hand-over.
std::string minimumResult(std::string_view handOver, std::string_view languageCode,
                          std::string_view date);

}  // namespace spaltwerk::web
