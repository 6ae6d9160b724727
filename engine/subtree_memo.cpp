/*
 * Finds finished subtrees by demand through a hash table with linear probing. Summaries lie in a
 * pool in order of insertion, and buckets hold their indexes, or -1 when free. Nothing is removed,
 * so a lookup may stop at the first free bucket.
 */
#include "subtree_memo.h"

#include <algorithm>

namespace spaltwerk::engine {

SubtreeMemo::SubtreeMemo(int jobTypes)
    : jobTypes_(jobTypes),
      summaries_(new SubtreeSummary[kCapacity]),
      buckets_(new std::int32_t[kBuckets]) {
    std::fill(buckets_.get(), buckets_.get() + kBuckets, -1);
}

std::uint32_t SubtreeMemo::bucketOf(const TypeCounts& demand) const {
    // Each count times its own odd multiplier; the high bits mix them all.
    std::uint64_t hash = 0;
    for (int u = 0; u < jobTypes_; ++u) {
        hash += demand[u] *
                (0x9e3779b97f4a7c15ull + 2 * static_cast<std::uint64_t>(u) * 0x632be59bd9b4e019ull);
    }
    return static_cast<std::uint32_t>(hash >> 40) & (kBuckets - 1);
}

bool SubtreeMemo::sameDemand(const TypeCounts& a, const TypeCounts& b) const {
    return std::equal(a.begin(), a.begin() + jobTypes_, b.begin());
}

std::int32_t SubtreeMemo::find(const TypeCounts& demand) const {
    // Ends because kBuckets exceeds kCapacity, which leaves a free bucket; its -1 is kNoSubtree.
    for (std::uint32_t b = bucketOf(demand);; b = (b + 1) & (kBuckets - 1)) {
        const std::int32_t index = buckets_[b];
        if (index < 0 || sameDemand(summaries_[index].demand, demand)) {
            return index;
        }
    }
}

// Expects a demand that find() does not know yet: a second summary of it would lie behind the
// first, where find() never gets.
std::int32_t SubtreeMemo::insert(const SubtreeSummary& summary) {
    std::uint32_t b = bucketOf(summary.demand);
    while (buckets_[b] >= 0) {
        b = (b + 1) & (kBuckets - 1);
    }
    summaries_[size_] = summary;
    buckets_[b] = size_;
    return size_++;
}

}  // namespace spaltwerk::engine
