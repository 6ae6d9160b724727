#pragma once

#include <string>

#include <spaltwerk/tools/plan_output.h>

namespace spaltwerk::tools {

// The plan as a cutting diagram, one SVG 1.1 document: a title, a legend of the part fields
// and one bar per whole drawn to scale, equal consecutive wholes once with their number.
// Texts in English when english is set, else in German.
std::string svgDiagram(const JobOutput& job, const PlanOutput& plan, bool english);

}  // namespace spaltwerk::tools
