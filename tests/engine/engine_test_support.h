#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/plan_table.h>

#include "seeded_random.h"

namespace spaltwerk::engine::testing {

using Pattern = std::vector<std::int32_t>;

struct Part {
    std::int32_t size;
    std::int32_t count;
};

using spaltwerk::testing::Random;

// A job of the given parts in type slots 1, 2, ... in their order, not sorted.
Job jobOf(std::int32_t wholeSize, std::int32_t lossPerCut, const std::vector<Part>& parts);

// The fields as after Reset, with the given ones set.
JobFields jobFields(std::initializer_list<std::pair<std::string, std::string>> texts);

// The candidate list that one enumeration keeps for a whole of the given open parts.
std::vector<Pattern> candidatesOf(std::int32_t wholeSize, std::int32_t lossPerCut,
                                  const std::vector<Part>& openParts);
// The same for a sorted demand row.
std::vector<Pattern> candidatesOf(std::int32_t wholeSize, std::int32_t lossPerCut,
                                  const DemandRow& sizes, const DemandRow& counts);

// The wholes of the plan stored in the plan table, each as its pieces.
std::vector<Pattern> planOf(const PlanTable& planTable);

}  // namespace spaltwerk::engine::testing
