#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/formats/window_run.h>

#include "page_calculation.h"

namespace spaltwerk::web {

// What the engine's module hands the solver's module with a window plan, so that the solver's
// module neither reads the job nor searches it again: the job as typed, its text line and the
// plan's wholes as piece sizes, with the search's figures:
// {"wholeSize", "lossPerCut", "sizes": [30], "counts": [30], "text", "wholes": [[size, ...], ...],
//  "steps", "limitHit"}.
json windowHandOver(const formats::WindowRun& run);

// A window plan handed over: the calculation (lines left out) and its text line.
struct HandedOverPlan {
    engine::Calculation calculation;
    std::string printText;
};

// The plan handed over, or none where the text is no hand-over of an accepted job with a plan
// of it: it comes through the page's script, so it is checked again (the checks are cheap; the
// search is what is not done twice).
std::optional<HandedOverPlan> readWindowHandOver(std::string_view text);

}  // namespace spaltwerk::web
