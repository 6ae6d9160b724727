#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "demand_table.h"
#include "open_row.h"

namespace spaltwerk::engine {

// A candidate list as the search reads it, wherever it is kept. Plain data: a frame's view is
// set before it is read, so the frames of a run are not written in advance.
class CandidateView {
  public:
    CandidateView() = default;
    CandidateView(int candLast, const std::int32_t* pieces, const PatternRuns* types)
        : candLast_(candLast), pieces_(pieces), types_(types) {}
    explicit CandidateView(const CandidateList& list)
        : CandidateView(list.candLast, &list.candPieces[1], &list.candType[1]) {}

    int candLast() const { return candLast_; }
    std::int32_t candPieces(int k) const { return pieces_[k - 1]; }
    const PatternRuns& candType(int k) const { return types_[k - 1]; }

  private:
    int candLast_;
    const std::int32_t* pieces_;  // candidate k at [k - 1]
    const PatternRuns* types_;
};

// Candidate lists by their demand row, with each count capped at what one whole can hold of
// that size: the enumeration sees no difference above that, so rows that differ only there share
// one list. Lists are kept compactly, since heavy jobs meet thousands of rows; sized once for a
// run, and once full it keeps nothing more.
class CandidateCache {
  public:
    explicit CandidateCache(int jobTypes);

    std::optional<CandidateView> find(const TypeCounts& capped) const;

    // Keeps a copy of the list when there is room. The view to read it by: the copy, or the
    // list itself when nothing more can be kept.
    CandidateView keep(const TypeCounts& capped, const CandidateList& list);

  private:
    struct Entry {
        TypeCounts demand;
        std::int32_t first;  // in the pools below
        std::int32_t count;
    };
    static constexpr int kEntries = 8192;
    static constexpr int kPoolSize = 32768;

    CandidateView viewOf(const Entry& entry) const;

    DemandTable<Entry, kEntries, 1u << 14> entries_;
    std::unique_ptr<std::int32_t[]> piecesPool_;
    std::unique_ptr<PatternRuns[]> typesPool_;
    std::int32_t poolUsed_ = 0;
};

}  // namespace spaltwerk::engine
