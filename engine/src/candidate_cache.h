#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <limits>
#include <optional>

#include "demand_table.h"
#include "open_row.h"
#include "run_memory.h"

namespace spaltwerk::engine {

// A candidate's runs packed: their number, then a (slot, pieces) byte pair for each. A pattern
// has few runs, and heavy jobs keep thousands of candidates.
inline constexpr int kMostPackedRunBytes = 1 + 2 * kMaxPiecesPerWhole;

// A candidate list as the search reads it, wherever it is kept: candidate k has pieces[k - 1]
// pieces and its packed runs at runs + runsAt[k - 1].
class CandidateView {
  public:
    CandidateView() = default;
    CandidateView(int candLast, const std::uint8_t* pieces, const std::uint32_t* runsAt,
                  const std::uint8_t* runs)
        : candLast_(candLast), pieces_(pieces), runsAt_(runsAt), runs_(runs) {}

    int candLast() const { return candLast_; }
    std::int32_t candPieces(int k) const {
        assert(k >= 1 && k <= candLast_);
        return pieces_[k - 1];
    }
    // Candidate k's runs, each type named by `jobType` of its slot (as in OpenRow).
    PatternRuns candType(int k, const std::array<std::uint8_t, kTypeSlots + 1>& jobType) const {
        assert(k >= 1 && k <= candLast_);
        const std::uint8_t* packed = runs_ + runsAt_[k - 1];
        PatternRuns pattern;
        pattern.runs = packed[0];
        for (int r = 0; r < pattern.runs; ++r) {
            pattern.type[r] = jobType[packed[1 + 2 * r]];
            pattern.pieces[r] = packed[2 + 2 * r];
        }
        return pattern;
    }

  private:
    int candLast_;
    const std::uint8_t* pieces_;
    const std::uint32_t* runsAt_;
    const std::uint8_t* runs_;
};

// Writes `list` packed: its piece counts and run offsets from the start of `pieces` and
// `runsAt`, its runs into `runs` from offset `runsUsed` on. Returns the offset after them.
std::uint32_t packCandidates(const CandidateList& list, std::uint8_t* pieces, std::uint32_t* runsAt,
                             std::uint8_t* runs, std::uint32_t runsUsed);

// A list packed apart from the cache, in room for the longest (plain data, see open_row.h).
struct OwnCandidateList {
    std::array<std::uint8_t, kCandidateSlots> pieces;
    std::array<std::uint32_t, kCandidateSlots> runsAt;
    std::array<std::uint8_t, kCandidateSlots * kMostPackedRunBytes> runs;

    CandidateView keep(const CandidateList& list) {
        packCandidates(list, pieces.data(), runsAt.data(), runs.data(), 0);
        return CandidateView(list.candLast, pieces.data(), runsAt.data(), runs.data());
    }
};

// A demand row with each count capped at what one whole can hold of that size.
using CappedDemand = DemandKey<std::uint8_t>;
static_assert(kMaxPiecesPerWhole <= std::numeric_limits<std::uint8_t>::max());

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

    std::optional<CandidateView> find(const CappedDemand& capped) const;

    // Keeps a copy of the list and returns the view of the copy; nullopt when it is full.
    std::optional<CandidateView> keep(const CappedDemand& capped, const CandidateList& list);

  private:
    struct Entry {
        std::int32_t first;  // in the pools below
        std::int32_t count;
    };
    static constexpr std::int32_t kMostEntries = 8192;
    static constexpr std::int32_t kMostCandidates = 32768;

    CandidateView viewOf(const Entry& entry) const;

    using EntryTable = DemandTable<Entry, CappedDemand::CountType>;

    EntryTable entries_;
    const std::int32_t poolSize_;  // candidates
    const bool holdsEveryRow_;
    std::uint8_t* piecesPool_;
    std::uint32_t* runsAtPool_;
    std::uint8_t* runsPool_;  // room for poolSize_ candidates of the most runs the job allows
    std::int32_t poolUsed_ = 0;
    std::uint32_t runsUsed_ = 0;
};

}  // namespace spaltwerk::engine
