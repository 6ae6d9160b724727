#include "candidate_cache.h"

#include <algorithm>

namespace spaltwerk::engine {

namespace {

std::int32_t atMost(std::int64_t wanted, std::int32_t most) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(wanted, most));
}

}  // namespace

std::size_t CandidateCache::bytesFor(int jobTypes, std::int64_t rows, int listLength) {
    const auto pool = static_cast<std::size_t>(atMost(rows * listLength, kMostCandidates));
    return DemandTable<Entry>::bytesFor(jobTypes, atMost(rows, kMostEntries)) +
           RunMemory::bytesFor<std::int32_t>(pool) + RunMemory::bytesFor<PatternRuns>(pool);
}

CandidateCache::CandidateCache(int jobTypes, std::int64_t rows, int listLength, RunMemory& memory)
    : entries_(jobTypes, atMost(rows, kMostEntries), memory),
      poolSize_(atMost(rows * listLength, kMostCandidates)),
      holdsEveryRow_(holdsEveryRow(rows, listLength)),
      piecesPool_(memory.take<std::int32_t>(static_cast<std::size_t>(poolSize_))),
      typesPool_(memory.take<PatternRuns>(static_cast<std::size_t>(poolSize_))) {}

CandidateView CandidateCache::viewOf(const Entry& entry) const {
    return CandidateView(entry.count, &piecesPool_[entry.first], &typesPool_[entry.first]);
}

std::optional<CandidateView> CandidateCache::find(const TypeCounts& capped) const {
    const std::int32_t index = entries_.find(capped);
    if (index == decltype(entries_)::kNotFound) {
        return std::nullopt;
    }
    return viewOf(entries_[index]);
}

std::optional<CandidateView> CandidateCache::keep(const TypeCounts& capped,
                                                  const CandidateList& list) {
    if (entries_.full() || poolUsed_ + list.candLast > poolSize_) {
        assert(!holdsEveryRow_);
        return std::nullopt;
    }
    Entry& entry = entries_[entries_.add(capped)];
    entry.first = poolUsed_;
    entry.count = list.candLast;
    std::copy(&list.candPieces[1], &list.candPieces[1] + list.candLast, &piecesPool_[poolUsed_]);
    std::copy(&list.candType[1], &list.candType[1] + list.candLast, &typesPool_[poolUsed_]);
    poolUsed_ += list.candLast;
    return viewOf(entry);
}

}  // namespace spaltwerk::engine
