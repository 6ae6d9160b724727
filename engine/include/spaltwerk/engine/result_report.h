#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/plan.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

// 84 equals signs: the line after every whole, also in the printout.
inline constexpr std::string_view kRuleLine =
    "====================================================================================";

// The line of whole w: " ( 0<w> ) * <sum> * = " and the sizes, each followed by a comma,
// padded with blanks to 59 elements.
std::string patternLine(int w, const PatternRow& pieces);

// The same line; also copies the pieces into record w's pattern.
std::string patternLine(int w, const PatternRow& pieces, PlanTable& planTable);

// A whole's pieces at positions 1, 2, ... as the plan table holds them.
PatternRow patternRowOf(const PlannedWhole& whole);

// The output area's lines for a plan: each whole's line followed by the rule line.
std::vector<std::string> reportLines(const Plan& plan);

// The same lines; also writes the plan into the plan table.
std::vector<std::string> reportPlan(const Plan& plan, PlanTable& planTable);

}  // namespace spaltwerk::engine
