#pragma once

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/formats/cut_plan_output.h>

namespace spaltwerk::formats {

// Throws std::invalid_argument where the writers cannot take the plan (cut_plan_output.h): a
// plan broken in any way would have them index past their tables or print negative lengths.
void requireWritablePlan(const engine::CutList& cutList, const engine::CutPlan& plan,
                         const CutPlanFigures& figures);

}  // namespace spaltwerk::formats
