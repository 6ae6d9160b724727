#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/messages.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

// Figures of the window's search, for scripts and benchmarks; the window shows none of them.
struct CalculationStats {
    std::int32_t steps = 0;  // forward steps completed
    bool stepLimitReached = false;
};

// One Calculate's result, with the job it read, so that what comes after it (a solver, a bound,
// an output format) needs neither the fields nor the checks again.
struct Calculation {
    std::vector<std::string> lines;      // the output area's lines
    Plan plan;                           // the reported wholes; none for a refused job
    std::optional<Rejection> rejection;  // set when a check refused the job
    CalculationStats stats;
    CheckedJob job;
};

// One whole Calculate without the window: clears the plan table's numbers, reads and checks the
// job, searches, and writes plan, job values and the print text line into the plan table.
// Throws ConversionError for a given text that is no whole number; by then only the plan
// table's numbers have been cleared.
Calculation calculate(const JobFields& fields, PlanTable& planTable);

}  // namespace spaltwerk::engine
