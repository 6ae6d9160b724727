#pragma once

#include <string>
#include <string_view>

#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

namespace spaltwerk::formats {

// One JSON object (docs/spaltwerk-batch.schema.json) with its newline, UTF-8 throughout: bytes
// of the text line that are no UTF-8 become U+FFFD.
std::string planJson(const JobOutput& job, const engine::Plan& plan, const PlanFigures& figures);

// The same for a refused job; message as the window shows it (its outer blanks are dropped).
std::string refusalJson(const JobOutput& job, std::string_view message);

}  // namespace spaltwerk::formats
