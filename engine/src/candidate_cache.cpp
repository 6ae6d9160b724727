#include "candidate_cache.h"

#include <algorithm>

namespace spaltwerk::engine {

CandidateCache::CandidateCache(int jobTypes)
    : entries_(jobTypes),
      piecesPool_(new std::int32_t[kPoolSize]),
      typesPool_(new PatternRuns[kPoolSize]) {}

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

CandidateView CandidateCache::keep(const TypeCounts& capped, const CandidateList& list) {
    if (entries_.full() || poolUsed_ + list.candLast > kPoolSize) {
        return CandidateView(list);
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
