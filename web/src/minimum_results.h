#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::web {

// The fewest wholes for the page, as spaltwerk-batch --minimum gives them, beside what the
// window's plan lacks without the solver (its bound, its JSON document). One JSON document:
// {"result": "plan", "lowerBound", "proven", "windowWholes",
//  "minimum": {"lines", "wholes", "waste", "svg", "breaks", "json", "report"}, "window": {"json"}},
// or as the engine module answers for a job it refuses or cannot read.
std::string minimumResult(std::string_view jobText, std::string_view languageCode,
                          std::string_view date);

}  // namespace spaltwerk::web
