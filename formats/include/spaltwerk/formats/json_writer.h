#pragma once

#include <string>
#include <string_view>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

namespace spaltwerk::formats {

// One JSON object (docs/spaltwerk-batch.schema.json) with its newline, UTF-8 throughout: bytes
// of the text line that are no UTF-8 become U+FFFD.
std::string planJson(const JobOutput& job, const engine::Plan& plan, const PlanFigures& figures);

// The same for a refused job; message as the window shows it (its outer blanks are dropped).
std::string refusalJson(const JobOutput& job, std::string_view message);

// A cut list's plan as one JSON object of the same schema: the cut list as its "job" (in the
// shape of a cut list file), and a plan of method "cutList" whose wholes name their stock type
// and each piece its part type by index from 0, with the plan's cost, waste, remnants by length
// and lower bound. Lengths and costs are JSON numbers with the decimal's own digits (1234.5,
// 6000).
std::string cutPlanJson(const engine::CheckedCutPlan& plan);

// The same for a cut list that was refused; the cut list as given, whatever its values.
std::string cutListRefusalJson(const engine::CutList& cutList, std::string_view message);

}  // namespace spaltwerk::formats
