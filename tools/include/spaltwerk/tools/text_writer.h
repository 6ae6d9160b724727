#pragma once

#include <string>

#include <spaltwerk/tools/plan_output.h>

namespace spaltwerk::tools {

// The output area's lines of the plan, each ended by a newline: as the window shows them.
// A plan has at most engine::kMaxWholes wholes, as a job has at most as many parts.
std::string planText(const PlanOutput& plan);

}  // namespace spaltwerk::tools
