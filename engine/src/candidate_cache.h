#pragma once

#include <cassert>
#include <cstdint>
#include <optional>

#include "demand_table.h"
#include "open_row.h"
#include "run_memory.h"

namespace spaltwerk::engine {

// A candidate list as the search reads it, wherever it is kept.
class CandidateView {
  public:
    CandidateView() = default;
    CandidateView(int candLast, const std::int32_t* pieces, const PatternRuns* types)
        : candLast_(candLast), pieces_(pieces), types_(types) {}
    explicit CandidateView(const CandidateList& list)
        : CandidateView(list.candLast, &list.candPieces[1], &list.candType[1]) {}

    int candLast() const { return candLast_; }
    std::int32_t candPieces(int k) const {
        assert(k >= 1 && k <= candLast_);
        return pieces_[k - 1];
    }
    const PatternRuns& candType(int k) const {
        assert(k >= 1 && k <= candLast_);
        return types_[k - 1];
    }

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
    // Room for the lists of at most `rows` capped demand rows, each of at most `listLength`
    // candidates, and never more than a fixed amount; taken from the run's memory.
    static std::size_t bytesFor(int jobTypes, std::int64_t rows, int listLength);
    CandidateCache(int jobTypes, std::int64_t rows, int listLength, RunMemory& memory);

    // Whether the lists of all those rows fit, so that keep() never refuses one.
    static bool holdsEveryRow(std::int64_t rows, int listLength) {
        return rows <= kMostEntries && rows * listLength <= kMostCandidates;
    }

    std::optional<CandidateView> find(const TypeCounts& capped) const;

    // Keeps a copy of the list and returns the view of the copy; nullopt when it is full.
    std::optional<CandidateView> keep(const TypeCounts& capped, const CandidateList& list);

  private:
    struct Entry {
        std::int32_t first;  // in the pools below
        std::int32_t count;
    };
    static constexpr std::int32_t kMostEntries = 8192;
    static constexpr std::int32_t kMostCandidates = 32768;

    CandidateView viewOf(const Entry& entry) const;

    DemandTable<Entry> entries_;
    const std::int32_t poolSize_;
    const bool holdsEveryRow_;
    std::int32_t* piecesPool_;
    PatternRuns* typesPool_;
    std::int32_t poolUsed_ = 0;
};

}  // namespace spaltwerk::engine
