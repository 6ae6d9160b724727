#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/messages.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

// Figures of one run, for scripts and benchmarks; the window shows none of them.
struct CalculationStats {
    std::int32_t steps = 0;  // forward steps completed
    bool stepLimitReached = false;
    int wholes = 0;                    // plan.size()
    std::int64_t waste = 0;            // total rest of the reported plan
    std::int64_t wasteBeforeLast = 0;  // its rest before the last whole
};

struct Calculation {
    std::vector<std::string> lines;      // the output area's lines
    std::vector<PatternRow> plan;        // the reported wholes: whole w at [w - 1]
    std::optional<Rejection> rejection;  // set when a check refused the job
    CalculationStats stats;
};

// One whole Calculate without the window: clears the plan table's numbers, reads and checks the
// job, searches, and writes plan, job values and the print text line into the plan table.
// Throws ConversionError for a given text that is no whole number; by then only the plan
// table's numbers have been cleared.
Calculation calculate(const JobFields& fields, PlanTable& planTable);

}  // namespace spaltwerk::engine
