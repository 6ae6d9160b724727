#pragma once

#include <string>

#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

namespace spaltwerk::formats {

// The plan as a cutting diagram, one SVG 1.1 document: a title, a legend of the part fields
// and one bar per whole drawn to scale, equal consecutive wholes once with their number.
// Texts in English when english is set, else in German.
std::string svgDiagram(const JobOutput& job, const engine::Plan& plan, bool english);

}  // namespace spaltwerk::formats
