#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

namespace spaltwerk::formats {

// The plan as a cutting diagram, one SVG 1.1 document: a title, a legend of the part fields
// and one bar per whole drawn to scale, equal consecutive wholes once with their number.
// Texts in English when english is set, else in German.
std::string svgDiagram(const JobOutput& job, const engine::Plan& plan, bool english);

// A cut list's plan as the same kind of diagram: the wholes of every stock type to one scale
// (the longest whole the full width of a bar), each bar with its numbers and its stock type's
// label, the trim at its start, its pieces labelled by their part types' names (or lengths
// where they have none), its remnant drawn apart from waste; equal consecutive wholes once; a
// legend of the part types. Long names are cut with an ellipsis.
std::string cutPlanSvg(const engine::CheckedCutPlan& plan, bool english);

// The heights, in the diagram's user units and ascending, between its bars (the first one
// between the legend and the first bar), where a printout may cut the diagram onto the next
// sheet; for the same arguments as the diagram itself.
std::vector<double> diagramBreaks(const JobOutput& job, const engine::Plan& plan, bool english);
std::vector<double> diagramBreaks(const engine::CheckedCutPlan& plan, bool english);

}  // namespace spaltwerk::formats
