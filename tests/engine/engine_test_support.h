#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::engine::testing {

using Pattern = std::vector<std::int32_t>;

struct Part {
    std::int32_t size;
    std::int32_t count;
};

// A seeded generator with its own ranges, so that a seed means the same cases on every library.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // Evenly from low to high, both included.
    template <typename Integer>
    Integer between(Integer low, Integer high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<Integer>(low + static_cast<std::int64_t>(engine_() % span));
    }
    bool oneIn(int n) { return between(1, n) == 1; }

  private:
    std::mt19937 engine_;
};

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
