#pragma once

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/formats/cut_plan_output.h>

#include "diagram_model.h"

namespace spaltwerk::formats {

// A cut list's plan as the diagram shows it: each whole by its stock type's length and label,
// its trim, its pieces labelled by their part types' names (or lengths where they have none),
// and its remnant or waste. The plan must be writable (cut_plan_output.h).
DiagramModel cutPlanDiagram(const engine::CutList& cutList, const engine::CutPlan& plan,
                            const CutPlanFigures& figures, bool english);

}  // namespace spaltwerk::formats
