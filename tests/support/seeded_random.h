#pragma once

#include <cstdint>
#include <random>

namespace spaltwerk::testing {

// A seeded generator with ranges of its own: the standard distributions differ from one
// standard library to the next, so a seed means the same cases everywhere only without them.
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
    // Evenly in [low, high).
    double fraction(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_()) / 4294967296.0;
    }

  private:
    std::mt19937 engine_;
};

}  // namespace spaltwerk::testing
