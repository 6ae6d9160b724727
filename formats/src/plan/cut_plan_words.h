#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>

#include "cut_list/values.h"

namespace spaltwerk::formats {

// The words of a cut list's plan in one language, shared by its text, its diagram and so its
// printout, so that each says the same thing the same way.
//
// Lengths and costs are written by decimalText (cut_list_values.h), with a point in German as in
// English: the cut list's files, the engine's labels and its messages write them so, and a
// number then reads the same in the list typed in, in the plan, in any message about it and in
// the remnants listed for the next job, which the stock list reader takes as they stand.
struct CutPlanWords {
    std::string_view cutList;
    std::string_view lossPerCut;
    std::string_view trim;
    std::string_view remnantLength;  // from which a leftover is kept
    std::string_view from;           // before the remnant length: a remnant "from 500"
    std::string_view bar;            // one whole of stock
    std::string_view bars;
    std::string_view each;  // after "2 bars": the pattern below is cut from each of them
    std::string_view inAll;
    std::string_view cost;
    std::string_view remnant;
    std::string_view remnants;
    std::string_view waste;
    std::string_view noLeftover;
    std::string_view totals;
    std::string_view job;
    std::string_view lowerBound;
    std::string_view provenOptimal;
    std::string_view gap;
    std::string_view pattern;   // a distinct way a bar is cut: one setting of the saw
    std::string_view patterns;
    std::string_view noFewerPatterns;  // before the bound on the patterns of a plan of its cost
    std::string_view fewestPatterns;   // where the plan has no more than that bound
    std::string_view remnantsAsStock;  // before the remnants listed as offcut stock
    std::string_view remnantsHeader;   // their header row, as the stock list reader takes it
    std::string_view yes;              // an offcut in that list
    std::string_view material;         // before a material's name, and that list's column
    std::string_view withoutMaterial;  // the heading of the unnamed one among named materials
    std::string_view notNeeded;        // a material whose stock no part needs
    // The saw list's.
    std::string_view sawList;
    std::string_view barNumber;    // before one bar's number
    std::string_view barsNumbers;  // before a run of bars' numbers
    std::string_view thisBar;      // after "4 ×": each of the run is cut as shown
    std::string_view mark;         // a column: where a cut lies, from the bar's start
    std::string_view length;       // a column: a piece's length
    std::string_view cut;
    std::string_view cuts;
    std::string_view cutsEach;     // after a run's cuts: so many on each of its bars
    std::string_view cutsInAll;
};

// "1 cut", "3 cuts"; "1 Schnitt", "3 Schnitte".
std::string cutsCount(const CutPlanWords& words, std::int64_t count);

const CutPlanWords& cutPlanWords(bool english);

// "1 bar", "3 bars"; "1 Stab", "3 Stäbe".
std::string barsCount(const CutPlanWords& words, std::int64_t count);

// "1 remnant", "3 remnants"; "1 Reststück", "3 Reststücke".
std::string remnantsCount(const CutPlanWords& words, std::int64_t count);

// "loss per cut 3, trim 10, remnant length 500", the remnant length where set: a material's, or
// the job's as the cut list gives them.
std::string cutListFacts(const engine::Material& material, const CutPlanWords& words);
std::string cutListFacts(const engine::CutList& cutList, const CutPlanWords& words);

// "lower bound 54: proven optimal", or "lower bound 50, gap 4".
std::string boundText(const CutPlanWords& words, const engine::CutPlanFigures& figures);

// "7 patterns; no plan of this cost has fewer than 5", or "5 patterns, the fewest at this
// cost".
std::string patternsText(const CutPlanWords& words, const engine::CutPlanFigures& figures);

// Whether the job's text line says anything: only then do the plan's outputs show it.
bool hasTextLine(const engine::CutList& cutList);

// Whether the plan's text and diagram are grouped by material: where any material has a name.
bool byMaterial(const engine::CheckedCutList& cutList);

// "Material KVH 60×160", or "Without material" for the unnamed one.
std::string materialTitle(const engine::CheckedCutList& cutList, std::size_t material,
                          const CutPlanWords& words);

// The title with the material's loss, trim and remnant length where they differ from the job's
// ("Material Latte: loss per cut 1, ...").
std::string materialHeading(const engine::CheckedCutList& cutList, std::size_t material,
                            const CutPlanWords& words);

// What is left of a whole: "remnant 1063", "waste 63" or "no leftover".
std::string leftoverText(const CutPlanWords& words, const engine::WholeUse& use);

// The stock type as a heading names it: its label, with its length where the label is a name.
std::string stockHeading(const engine::CutList& cutList, std::size_t stock, bool english);

// The text with its first letter upper case where that is an ASCII letter: a phrase of the
// above at the start of a line.
std::string capitalised(std::string text);

}  // namespace spaltwerk::formats
