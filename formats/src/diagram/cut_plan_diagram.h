#pragma once

#include <spaltwerk/engine/cut_plan.h>

#include "diagram/diagram_model.h"

namespace spaltwerk::formats {

// A cut list's plan as the diagram shows it: each whole by its stock type's length and label,
// its material's trim and losses, its pieces labelled by their part types' names (or lengths
// where they have none), and its remnant or waste; where materials have names, each material's
// wholes under its heading.
DiagramModel cutPlanDiagram(const engine::CheckedCutPlan& plan, bool english);

}  // namespace spaltwerk::formats
