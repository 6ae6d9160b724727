#pragma once

#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

#include "diagram/diagram_model.h"
#include "diagram/diagram_texts.h"

namespace spaltwerk::formats {

// The window's plan as the diagram shows it: one stock of the whole size, pieces labelled by
// their sizes and coloured by their part fields, each whole's rest hatched.
DiagramModel windowDiagram(const JobOutput& job, const engine::Plan& plan,
                           const DiagramTexts& texts);

}  // namespace spaltwerk::formats
