#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/plan_table.h>
#include <spaltwerk/formats/plan_output.h>

namespace spaltwerk::formats {

// A job file calculated as the window calculates it, with what its outputs need: the one path
// from a job's text to its plan for every front end.
struct WindowRun {
    std::unique_ptr<engine::PlanTable> planTable;  // what the printout reads; large, so not inline
    engine::Calculation calculation;
    JobOutput job;
    bool english = false;  // the language code is "E"
};

// Reads the job file and calculates it in the language code's language. Throws JobFileError for
// a broken job file and engine::ConversionError for a field that is no whole number.
WindowRun calculateJobFile(std::string_view jobText, std::string_view languageCode);

// The figures of the window's plan, with the solver's bound; and of the minimum plan.
PlanFigures windowFigures(const engine::Calculation& calculation, std::int32_t lowerBound);
PlanFigures minimumFigures(std::int32_t lowerBound, bool proven);

}  // namespace spaltwerk::formats
