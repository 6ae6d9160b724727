#include "candidate_cache.h"

#include <algorithm>

namespace spaltwerk::engine {

namespace {

std::int32_t atMost(std::int64_t wanted, std::int32_t most) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(wanted, most));
}

}  // namespace

CandidateCache::CandidateCache(int jobTypes, std::int64_t rows, int listLength)
    : entries_(jobTypes, atMost(rows, kMostEntries)),
      poolSize_(atMost(rows * listLength, kMostCandidates)),
      holdsEveryRow_(rows <= kMostEntries && rows * listLength <= kMostCandidates),
      piecesPool_(new std::int32_t[static_cast<std::size_t>(poolSize_)]),
      typesPool_(new PatternRuns[static_cast<std::size_t>(poolSize_)]) {}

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
