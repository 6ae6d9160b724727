#pragma once

#include <string>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

// The job as typed, field by field (not the sorted rows), and the print text line, into the
// plan table for the printout: what calculate() stores, for a plan whose job was calculated
// elsewhere (the page's solver module gets the job from the engine's).
void storeJobValues(const Job& typedJob, const std::string& printText, PlanTable& planTable);

}  // namespace spaltwerk::engine
