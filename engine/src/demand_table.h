#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include <spaltwerk/engine/limits.h>
#include "run_memory.h"

namespace spaltwerk::engine {

// Open parts per job type (the job's distinct sizes, largest first), with the hash sum of the
// counts, kept up to date as parts are taken, so that a look-up needs no pass over the row.
// Plain data (open_row.h): clear() makes it the empty row.
template <typename Count>
class DemandKey {
  public:
    using CountType = Count;

    void clear() {
        counts_.fill(0);
        hashSum_ = 0;
    }
    Count operator[](int u) const { return counts_[u]; }
    void set(int u, Count count) {
        hashSum_ += (count - std::uint64_t{counts_[u]}) * multiplier(u);
        counts_[u] = count;
    }
    void take(int u, int parts) {
        assert(counts_[u] >= parts);
        counts_[u] = static_cast<Count>(counts_[u] - parts);
        hashSum_ -= static_cast<std::uint64_t>(parts) * multiplier(u);
    }

    const Count* data() const { return counts_.data(); }
    // The high 32 bits of the sum mix every count.
    std::uint32_t hash() const { return static_cast<std::uint32_t>(hashSum_ >> 32); }

    // The hash of a row of `types` counts, as a key of those counts has it.
    static std::uint32_t hashOf(const Count* row, int types) {
        std::uint64_t sum = 0;
        for (int u = 0; u < types; ++u) {
            sum += row[u] * multiplier(u);
        }
        return static_cast<std::uint32_t>(sum >> 32);
    }

  private:
    // Each type's count counts with its own odd multiplier.
    static constexpr std::uint64_t multiplier(int u) {
        return 0x9e3779b97f4a7c15ull + 2 * static_cast<std::uint64_t>(u) * 0x632be59bd9b4e019ull;
    }

    std::array<Count, kTypeSlots> counts_;
    std::uint64_t hashSum_;
};

// What every demand table shares: an entry's index + 1 fits in the low kIndexBits of a word
// (0 stands for none).
struct DemandIndex {
    static constexpr std::int32_t kNotFound = -1;
    static constexpr int kIndexBits = 17;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::int32_t kMaxCapacity = (1 << kIndexBits) - 2;
};

// Entries found by a row of open parts: a pool of `capacity` entries with their rows, each row
// of as many counts as the job has types, and an open-address table of buckets, all taken from
// the run's memory and sized for the run. An entry is plain data (open_row.h). The buckets are
// used from the front: the table starts small and doubles in place while it fills, so a run
// touches only as much as it keeps; for the same reason a row's counts are as narrow as the
// table's `Count`, and no hashes are kept beside the rows.
template <typename Entry, typename Count>
class DemandTable : public DemandIndex {
  public:
    static std::size_t bytesFor(int jobTypes, std::int32_t capacity) {
        const auto entries = static_cast<std::size_t>(capacity);
        return RunMemory::bytesFor<Entry>(entries) +
               RunMemory::bytesFor<std::uint32_t>(bucketsFor(capacity)) +
               RunMemory::bytesFor<Count>(entries * static_cast<std::size_t>(jobTypes));
    }

    DemandTable(int jobTypes, std::int32_t capacity, RunMemory& memory)
        : jobTypes_(jobTypes),
          capacity_(capacity),
          maxBuckets_(bucketsFor(capacity)),
          bucketCount_(std::min(maxBuckets_, kFirstBuckets)),
          entries_(memory.take<Entry>(static_cast<std::size_t>(capacity))),
          buckets_(memory.take<std::uint32_t>(maxBuckets_)),
          rows_(memory.take<Count>(static_cast<std::size_t>(capacity) *
                                   static_cast<std::size_t>(jobTypes))) {
        assert(capacity <= kMaxCapacity);
        std::fill(buckets_, buckets_ + bucketCount_, 0);
    }

    std::int32_t find(const DemandKey<Count>& demand) const {
        const std::uint32_t hash = demand.hash();
        const std::uint32_t fingerprint = fingerprintOf(hash);
        for (std::uint32_t b = bucketOf(hash);; b = (b + 1) & (bucketCount_ - 1)) {
            const std::uint32_t bucket = buckets_[b];
            if (bucket == 0) {
                return kNotFound;
            }
            const auto index = static_cast<std::int32_t>(bucket & kIndexMask) - 1;
            if ((bucket & ~kIndexMask) == fingerprint && holdsRow(index, demand.data())) {
                return index;
            }
        }
    }

    bool full() const { return size_ == capacity_; }

    // A new entry for a demand not in the table yet; the caller fills in the entry.
    std::int32_t add(const DemandKey<Count>& demand) {
        assert(!full());
        assert(find(demand) == kNotFound);
        if (2 * (static_cast<std::uint32_t>(size_) + 1) > bucketCount_) {
            grow();
        }
        std::copy(demand.data(), demand.data() + jobTypes_, rowOf(size_));
        place(size_, demand.hash());
        return size_++;
    }

    // The open parts of job type u in an entry's row.
    std::uint16_t countOf(std::int32_t index, int u) const {
        assert(index >= 0 && index < size_ && u >= 0 && u < jobTypes_);
        return rowOf(index)[u];
    }

    Entry& operator[](std::int32_t index) {
        assert(index >= 0 && index < size_);
        return entries_[index];
    }
    const Entry& operator[](std::int32_t index) const {
        assert(index >= 0 && index < size_);
        return entries_[index];
    }

  private:
    static constexpr std::uint32_t kFirstBuckets = 256;

    // A power of two at least twice the capacity: the table is never more than half full.
    static std::uint32_t bucketsFor(std::int32_t capacity) {
        std::uint32_t buckets = 1;
        while (buckets < 2 * static_cast<std::uint32_t>(capacity)) {
            buckets *= 2;
        }
        return buckets;
    }

    void grow() {
        assert(bucketCount_ < maxBuckets_);
        bucketCount_ *= 2;
        std::fill(buckets_, buckets_ + bucketCount_, 0);
        for (std::int32_t index = 0; index < size_; ++index) {
            place(index, DemandKey<Count>::hashOf(rowOf(index), jobTypes_));
        }
    }

    Count* rowOf(std::int32_t index) const {
        return rows_ + static_cast<std::size_t>(index) * static_cast<std::size_t>(jobTypes_);
    }

    bool holdsRow(std::int32_t index, const Count* demand) const {
        const Count* row = rowOf(index);
        return std::equal(row, row + jobTypes_, demand);
    }

    void place(std::int32_t index, std::uint32_t hash) {
        std::uint32_t b = bucketOf(hash);
        while (buckets_[b] != 0) {
            b = (b + 1) & (bucketCount_ - 1);
        }
        buckets_[b] = fingerprintOf(hash) | static_cast<std::uint32_t>(index + 1);
    }

    // Hash bits 8 and up choose the bucket; bits 0 to 14 are the fingerprint.
    std::uint32_t bucketOf(std::uint32_t hash) const { return (hash >> 8) & (bucketCount_ - 1); }
    static std::uint32_t fingerprintOf(std::uint32_t hash) {
        return (hash << kIndexBits) & ~kIndexMask;
    }

    const int jobTypes_;
    const std::int32_t capacity_;
    const std::uint32_t maxBuckets_;
    std::uint32_t bucketCount_;
    std::int32_t size_ = 0;
    Entry* entries_;
    // A bucket holds its entry's index + 1 (0: empty) in its low kIndexBits and, above them,
    // bits of the entry's hash, which spare most comparisons of rows that only share a bucket.
    std::uint32_t* buckets_;
    Count* rows_;  // entry i's row at [i * jobTypes_]
};

}  // namespace spaltwerk::engine
