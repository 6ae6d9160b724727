#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/formats/cut_plan_text.h>

namespace spaltwerk::formats {

// The plan as the saw takes it, in English or German: the job's text line and figures, its
// bars and cuts; by material where materials have names, by stock type; each bar, or each run of
// identical bars ("Bars 3–6, 4 × this bar"), numbered in the plan's order, with a box to tick
// ("[ ]"), its cuts in the order they are made, each with its mark (where the cut lies from the
// bar's start: the trim ends there, or a piece, after the trim, the pieces before it and one
// loss after each), the piece's length and name; what is left at the end (a remnant or waste)
// and the cuts the bar takes; last the job's cuts. A run of bars is one block, so that a
// printout keeps it on one page.
std::vector<CutPlanTextBlock> sawListBlocks(const engine::CheckedCutPlan& plan, bool english);

// The same lines, each ended by "\n".
std::string sawListText(const engine::CheckedCutPlan& plan, bool english);

}  // namespace spaltwerk::formats
