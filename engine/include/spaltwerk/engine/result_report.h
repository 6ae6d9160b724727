#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/job.h>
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

// The output area's lines for a plan: each whole's line followed by the rule line; also writes
// the plan into the plan table.
std::vector<std::string> reportPlan(const std::vector<PatternRow>& wholes, PlanTable& planTable);

// The job as typed, field by field (not the sorted rows), and the print text line.
void storeJobValues(const Job& typedJob, const std::string& printText, PlanTable& planTable);

}  // namespace spaltwerk::engine
