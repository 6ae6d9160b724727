#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>

#include <spaltwerk/engine/limits.h>
#include "run_memory.h"

namespace spaltwerk::engine {

// Open parts per job type (the job's distinct sizes, largest first).
using TypeCounts = std::array<std::uint16_t, kTypeSlots>;

// Entries found by a row of open parts: a pool of `capacity` entries with their rows, each row
// of as many counts as the job has types, and an open-address table of buckets, all taken from
// the run's memory and sized for the run. An entry is plain data (open_row.h). The buckets are
// used from the front: the table starts small and doubles in place while it fills, so a run
// touches only as much as it keeps; for the same reason a row takes a byte a count where no
// count it holds can exceed 255, and no hashes are kept beside the rows.
template <typename Entry>
class DemandTable {
  public:
    static constexpr std::int32_t kNotFound = -1;
    static constexpr int kIndexBits = 17;
    static constexpr std::int32_t kMaxCapacity = (1 << kIndexBits) - 2;

    // Room for `capacity` entries whose counts are at most `mostCount`.
    static std::size_t bytesFor(int jobTypes, std::int32_t capacity, std::uint16_t mostCount) {
        const auto entries = static_cast<std::size_t>(capacity);
        const std::size_t counts = entries * static_cast<std::size_t>(jobTypes);
        return RunMemory::bytesFor<Entry>(entries) +
               RunMemory::bytesFor<std::uint32_t>(bucketsFor(capacity)) +
               (fitsBytes(mostCount) ? RunMemory::bytesFor<std::uint8_t>(counts)
                                     : RunMemory::bytesFor<std::uint16_t>(counts));
    }

    DemandTable(int jobTypes, std::int32_t capacity, std::uint16_t mostCount, RunMemory& memory)
        : jobTypes_(jobTypes),
          capacity_(capacity),
          maxBuckets_(bucketsFor(capacity)),
          bucketCount_(std::min(maxBuckets_, kFirstBuckets)),
          entries_(memory.take<Entry>(static_cast<std::size_t>(capacity))),
          buckets_(memory.take<std::uint32_t>(maxBuckets_)) {
        assert(capacity <= kMaxCapacity);
        const std::size_t counts = static_cast<std::size_t>(capacity) * jobTypes;
        if (fitsBytes(mostCount)) {
            byteRows_ = memory.take<std::uint8_t>(counts);
        } else {
            wideRows_ = memory.take<std::uint16_t>(counts);
        }
        std::fill(buckets_, buckets_ + bucketCount_, 0);
    }

    std::int32_t find(const TypeCounts& demand) const {
        const std::uint32_t hash = hashOf(demand.data());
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
    std::int32_t add(const TypeCounts& demand) {
        assert(!full());
        assert(find(demand) == kNotFound);
        if (2 * (static_cast<std::uint32_t>(size_) + 1) > bucketCount_) {
            grow();
        }
        const std::size_t row = rowStart(size_);
        if (byteRows_) {
            assert(std::all_of(demand.begin(), demand.begin() + jobTypes_,
                               [](std::uint16_t count) { return fitsBytes(count); }));
            std::copy(demand.begin(), demand.begin() + jobTypes_, byteRows_ + row);
        } else {
            std::copy(demand.begin(), demand.begin() + jobTypes_, wideRows_ + row);
        }
        place(size_, hashOf(demand.data()));
        return size_++;
    }

    // The open parts of job type u in an entry's row.
    std::uint16_t countOf(std::int32_t index, int u) const {
        assert(index >= 0 && index < size_ && u >= 0 && u < jobTypes_);
        const std::size_t at = rowStart(index) + static_cast<std::size_t>(u);
        return byteRows_ ? byteRows_[at] : wideRows_[at];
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
    // A bucket holds its entry's index + 1 (0: empty) in its low kIndexBits and, above them,
    // bits of the entry's hash, which spare most comparisons of rows that only share a bucket.
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;

    // A power of two at least twice the capacity: the table is never more than half full.
    static std::uint32_t bucketsFor(std::int32_t capacity) {
        std::uint32_t buckets = 1;
        while (buckets < 2 * static_cast<std::uint32_t>(capacity)) {
            buckets *= 2;
        }
        return buckets;
    }

    static bool fitsBytes(std::uint16_t mostCount) {
        return mostCount <= std::numeric_limits<std::uint8_t>::max();
    }

    void grow() {
        assert(bucketCount_ < maxBuckets_);
        bucketCount_ *= 2;
        std::fill(buckets_, buckets_ + bucketCount_, 0);
        for (std::int32_t index = 0; index < size_; ++index) {
            const std::size_t row = rowStart(index);
            place(index, byteRows_ ? hashOf(byteRows_ + row) : hashOf(wideRows_ + row));
        }
    }

    std::size_t rowStart(std::int32_t index) const {
        return static_cast<std::size_t>(index) * static_cast<std::size_t>(jobTypes_);
    }

    bool holdsRow(std::int32_t index, const std::uint16_t* demand) const {
        const std::size_t row = rowStart(index);
        return byteRows_ ? std::equal(byteRows_ + row, byteRows_ + row + jobTypes_, demand)
                         : std::equal(wideRows_ + row, wideRows_ + row + jobTypes_, demand);
    }

    void place(std::int32_t index, std::uint32_t hash) {
        std::uint32_t b = bucketOf(hash);
        while (buckets_[b] != 0) {
            b = (b + 1) & (bucketCount_ - 1);
        }
        buckets_[b] = fingerprintOf(hash) | static_cast<std::uint32_t>(index + 1);
    }

    // Each count times its own odd multiplier; the high 32 bits mix them all.
    template <typename Count>
    std::uint32_t hashOf(const Count* demand) const {
        std::uint64_t hash = 0;
        for (int u = 0; u < jobTypes_; ++u) {
            hash += demand[u] * (0x9e3779b97f4a7c15ull +
                                 2 * static_cast<std::uint64_t>(u) * 0x632be59bd9b4e019ull);
        }
        return static_cast<std::uint32_t>(hash >> 32);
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
    std::uint32_t* buckets_;
    // Entry i's row at [i * jobTypes_], in one of the two.
    std::uint8_t* byteRows_ = nullptr;
    std::uint16_t* wideRows_ = nullptr;
};

}  // namespace spaltwerk::engine
