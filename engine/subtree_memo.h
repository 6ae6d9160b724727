#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "job.h"
#include "open_row.h"
#include "plan_rests.h"
#include "search.h"

namespace spaltwerk::engine {

// Open parts per job type (the job's distinct sizes, largest first). The search below the turn
// of a whole depends on nothing else.
using TypeCounts = std::array<std::uint16_t, kTypeSlots>;

// What the complete search below one demand row yields, relative to the wholes before it.
// Plain data without initialisers, so that the pool of a run is not written before it is used.
struct SubtreeSummary {
    TypeCounts demand;
    std::int32_t steps;  // forward steps of the whole subtree
    PlanRests rests;     // of its best completion, from its first whole on
    // Its best completion: `chain` wholes of `pattern`, then the best completion of `child`.
    PatternRuns pattern;  // by job type
    std::uint16_t chain;
    std::int32_t child;  // kNoSubtree: nothing is open after the chain
};

inline constexpr std::int32_t kNoSubtree = -1;

// The summaries of finished subtrees by demand row; sized once for a whole run.
class SubtreeMemo {
  public:
    // Every turn but the first is entered by a forward step that the run walks, so a run
    // finishes at most this many subtrees.
    static constexpr int kCapacity = kStepLimit + 2;

    SubtreeMemo(int jobTypes);

    // kNoSubtree when no subtree of this demand has been finished.
    std::int32_t find(const TypeCounts& demand) const;
    // Stores a finished subtree and returns its index.
    std::int32_t insert(const SubtreeSummary& summary);
    const SubtreeSummary& operator[](std::int32_t index) const { return summaries_[index]; }

  private:
    static constexpr std::uint32_t kBuckets = 1u << 17;  // a power of two above kCapacity

    std::uint32_t bucketOf(const TypeCounts& demand) const;
    bool sameDemand(const TypeCounts& a, const TypeCounts& b) const;

    int jobTypes_;
    std::int32_t size_ = 0;
    std::unique_ptr<SubtreeSummary[]> summaries_;
    std::unique_ptr<std::int32_t[]> buckets_;
};

}  // namespace spaltwerk::engine
