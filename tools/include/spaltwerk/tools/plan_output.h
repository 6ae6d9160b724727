#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/plan_table.h>
#include <spaltwerk/engine/search.h>
#include <spaltwerk/tools/minimum_run.h>

namespace spaltwerk::tools {

// One filled part field of the job: "TM4" with its size and the count of AM4.
struct PartField {
    std::string field;
    std::int32_t size = 0;
    std::int32_t count = 0;
};

// The job as the output formats show it.
struct JobOutput {
    std::int32_t wholeSize = 0;
    std::int32_t lossPerCut = 0;
    std::string text;              // the print text line as typed: any bytes
    std::vector<PartField> parts;  // the part fields with a size or a count, in field order
};

using Pieces = std::vector<std::int32_t>;  // the piece sizes of one whole, in cutting order

// A plan as every output format reads it, whichever search made it.
struct PlanOutput {
    std::string method;          // "window" (the window's search) or "minimum"
    std::vector<Pieces> wholes;  // in plan order
    std::int64_t waste = 0;      // the sum of the wholes' rests
    std::int32_t lowerBound = 0;
    std::optional<bool> proven;         // "minimum": no plan has fewer wholes
    std::optional<std::int32_t> steps;  // "window": forward steps of its search
    std::optional<bool> limitHit;       // "window": its search stopped at the step limit
};

// Throws ConversionError like calculate does.
JobOutput jobOutputOf(const engine::JobFields& fields);

// The sizes held in a pattern row's positions, in position order.
Pieces piecesOf(const engine::PatternRow& row);

// The window's plan after calculate accepted the job.
PlanOutput windowPlanOutput(const engine::Calculation& calculation, const JobOutput& job);

// The plan with the fewest wholes that the solver plugin found for the job.
PlanOutput minimumPlanOutput(const MinimumOutcome& outcome, const JobOutput& job);

// No plan of the job needs fewer wholes: the larger of the material bound (each whole holds
// at most its size plus one loss of pieces with their losses) and a 29th of the parts.
std::int32_t cheapLowerBound(const JobOutput& job);

}  // namespace spaltwerk::tools
