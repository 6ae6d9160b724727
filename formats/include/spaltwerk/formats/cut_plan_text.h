#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>

namespace spaltwerk::formats {

// Lines of a cut list's plan that belong together, such as one cutting pattern: a printout keeps
// them on one page where it can.
struct CutPlanTextBlock {
    std::vector<std::string> lines;  // without line ends; an empty line stands alone
    bool keepWithNext = false;       // a heading: on the page of the block after it
};

// The plan as plain text for the saw, in English or German: the job's text line where it is not
// blank and the cut list's figures; per stock type used, in the cut list's order, a heading and
// each cutting pattern once with how many wholes take it, its pieces (equal neighbours grouped,
// "2 × 2408  Sparren") and what is left (a remnant, waste or nothing); the totals of each stock
// type and of the job with its lower bound; the remnants as lines of an offcut stock list.
// Control characters of names and the text line become blanks, so that no line breaks where
// the plan does not and no tab stands in it.
std::vector<CutPlanTextBlock> cutPlanTextBlocks(const engine::CheckedCutPlan& plan, bool english);

// The same lines, each ended by "\n".
std::string cutPlanText(const engine::CheckedCutPlan& plan, bool english);

// The blocks' lines, each ended by "\n".
std::string textOf(const std::vector<CutPlanTextBlock>& blocks);

}  // namespace spaltwerk::formats
