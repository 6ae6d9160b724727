/*
 * Keeps candidate lists packed in shared pools, so that a later row with the same capped demand
 * can read its list again. An entry holds the list's place and length in the pools of piece counts
 * and run offsets, and each offset leads into one pool of run bytes. Lists are only appended, so a
 * view handed out earlier still reads the same data after later ones are kept.
 */
#include "candidate_cache.h"

#include <algorithm>

namespace spaltwerk::engine {

namespace {

// Compares in 64 bits before narrowing, so a product beyond the 32-bit range comes out as `most`.
std::int32_t atMost(std::int64_t wanted, std::int32_t most) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(wanted, most));
}

// The runs of one pattern are of different types, so a job of few types packs them in less.
std::size_t mostRunBytes(int jobTypes) {
    // One byte for the number of runs and two for each run: 3 job types need at most 7 bytes.
    return 1 + 2 * static_cast<std::size_t>(std::min(jobTypes, kMaxPiecesPerWhole));
}

}  // namespace

// Counts the same tables and arrays, with the same limits, as the constructor takes from the
// memory; a change to one needs the same change in the other.
std::size_t CandidateCache::bytesFor(int jobTypes, std::int64_t rows, int listLength) {
    const auto pool = static_cast<std::size_t>(atMost(rows * listLength, kMostCandidates));
    return EntryTable::bytesFor(jobTypes, atMost(rows, kMostEntries)) +
           RunMemory::bytesFor<std::uint8_t>(pool) + RunMemory::bytesFor<std::uint32_t>(pool) +
           RunMemory::bytesFor<std::uint8_t>(pool * mostRunBytes(jobTypes));
}

CandidateCache::CandidateCache(int jobTypes, std::int64_t rows, int listLength, RunMemory& memory)
    : entries_(jobTypes, atMost(rows, kMostEntries), memory),
      poolSize_(atMost(rows * listLength, kMostCandidates)),
      holdsEveryRow_(holdsEveryRow(rows, listLength)),
      piecesPool_(memory.take<std::uint8_t>(static_cast<std::size_t>(poolSize_))),
      runsAtPool_(memory.take<std::uint32_t>(static_cast<std::size_t>(poolSize_))),
      runsPool_(
          memory.take<std::uint8_t>(static_cast<std::size_t>(poolSize_) * mostRunBytes(jobTypes))) {
}

std::uint32_t packCandidates(const CandidateList& list, std::uint8_t* pieces, std::uint32_t* runsAt,
                             std::uint8_t* runs, std::uint32_t runsUsed) {
    for (int k = 1; k <= list.candLast; ++k) {
        const PatternRuns& pattern = list.candType[k];
        pieces[k - 1] = static_cast<std::uint8_t>(list.candPieces[k]);
        runsAt[k - 1] = runsUsed;
        // A pattern of 3 pieces of slot 1 and 2 of slot 4 is written as 2, 1, 3, 4, 2 and moves
        // runsUsed on by 5.
        runs[runsUsed++] = static_cast<std::uint8_t>(pattern.runs);
        for (int r = 0; r < pattern.runs; ++r) {
            runs[runsUsed++] = pattern.type[r];
            runs[runsUsed++] = pattern.pieces[r];
        }
    }
    return runsUsed;
}

CandidateView CandidateCache::viewOf(const Entry& entry) const {
    return CandidateView(entry.count, &piecesPool_[entry.first], &runsAtPool_[entry.first],
                         runsPool_);
}

std::optional<CandidateView> CandidateCache::find(const CappedDemand& capped) const {
    const std::int32_t index = entries_.find(capped);
    if (index == EntryTable::kNotFound) {
        return std::nullopt;
    }
    return viewOf(entries_[index]);
}

std::optional<CandidateView> CandidateCache::keep(const CappedDemand& capped,
                                                  const CandidateList& list) {
    // Tested before anything is written, so a refused list changes nothing. The run bytes need no
    // test, as their pool has room for the most runs of each candidate.
    if (entries_.full() || poolUsed_ + list.candLast > poolSize_) {
        assert(!holdsEveryRow_);
        return std::nullopt;
    }
    Entry& entry = entries_[entries_.add(capped)];
    entry.first = poolUsed_;
    entry.count = list.candLast;
    runsUsed_ = packCandidates(list, &piecesPool_[poolUsed_], &runsAtPool_[poolUsed_], runsPool_,
                               runsUsed_);
    poolUsed_ += list.candLast;
    return viewOf(entry);
}

}  // namespace spaltwerk::engine
