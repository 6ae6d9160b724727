#pragma once

#include <string>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine {

// The job as typed, field by field (not the sorted rows), and the print text line, into the
// plan table for the printout.
void storeJobValues(const Job& typedJob, const std::string& printText, PlanTable& planTable);

}  // namespace spaltwerk::engine
