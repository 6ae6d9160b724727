#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "column_generation.h"
#include "cutting_instance.h"

namespace spaltwerk::minimum {

// Which columns one step of a dive cuts: every column as often as the relaxation uses it whole
// (the most used one once when none is used whole), or only the most used column.
enum class DiveStep { EveryWholeUse, MostUsed };

// A plan by diving on the relaxation: the step's columns are cut, and the relaxation is solved
// again for the parts still open and the stock still left, until no part is open. Empty when
// the plan could not cost less than beat, or when stepsLeft, counted down by each relaxation
// solved again, runs out.
std::optional<Wholes> diveForPlan(const CuttingInstance& instance,
                                  const LinearRelaxation& relaxation, DiveStep step,
                                  std::int64_t beat, SearchWork& work, int& stepsLeft);

}  // namespace spaltwerk::minimum
