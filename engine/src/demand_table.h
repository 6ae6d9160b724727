#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include <spaltwerk/engine/job.h>

namespace spaltwerk::engine {

// Open parts per job type (the job's distinct sizes, largest first).
using TypeCounts = std::array<std::uint16_t, kTypeSlots>;

// Entries found by a row of open parts: a fixed pool of `Capacity` entries and an open-address
// table of `Buckets` (a power of two above Capacity), both made once for a run. An entry is
// plain data with a `demand` field; the pool is not written before it is used.
template <typename Entry, int Capacity, std::uint32_t Buckets>
class DemandTable {
    static_assert((Buckets & (Buckets - 1)) == 0 && Buckets > Capacity);

  public:
    static constexpr std::int32_t kNotFound = -1;

    explicit DemandTable(int jobTypes)
        : jobTypes_(jobTypes), entries_(new Entry[Capacity]), buckets_(new std::int32_t[Buckets]) {
        std::fill(buckets_.get(), buckets_.get() + Buckets, kNotFound);
    }

    std::int32_t find(const TypeCounts& demand) const {
        for (std::uint32_t b = bucketOf(demand);; b = (b + 1) & (Buckets - 1)) {
            const std::int32_t index = buckets_[b];
            if (index == kNotFound || sameDemand(entries_[index].demand, demand)) {
                return index;
            }
        }
    }

    bool full() const { return size_ == Capacity; }

    // A new entry for a demand not in the table yet; the caller fills in the rest.
    std::int32_t add(const TypeCounts& demand) {
        std::uint32_t b = bucketOf(demand);
        while (buckets_[b] != kNotFound) {
            b = (b + 1) & (Buckets - 1);
        }
        entries_[size_].demand = demand;
        buckets_[b] = size_;
        return size_++;
    }

    Entry& operator[](std::int32_t index) { return entries_[index]; }
    const Entry& operator[](std::int32_t index) const { return entries_[index]; }

  private:
    std::uint32_t bucketOf(const TypeCounts& demand) const {
        // Each count times its own odd multiplier; the high bits mix them all.
        std::uint64_t hash = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            hash += demand[u] * (0x9e3779b97f4a7c15ull +
                                 2 * static_cast<std::uint64_t>(u) * 0x632be59bd9b4e019ull);
        }
        return static_cast<std::uint32_t>(hash >> 40) & (Buckets - 1);
    }

    bool sameDemand(const TypeCounts& a, const TypeCounts& b) const {
        return std::equal(a.begin(), a.begin() + jobTypes_, b.begin());
    }

    const int jobTypes_;
    std::int32_t size_ = 0;
    std::unique_ptr<Entry[]> entries_;
    std::unique_ptr<std::int32_t[]> buckets_;
};

}  // namespace spaltwerk::engine
