#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace spaltwerk::engine {

// The memory of one search: a single block, sized before the search from what its tables need
// and carved into their arrays in the order they are taken. One block rather than one per table,
// so that the allocator keeps it whole for the next run instead of handing part of it back to
// the system after each. The arrays are plain data (open_row.h): nothing is written when they
// are taken, so pages are touched only as the search uses them.
class RunMemory {
  public:
    // What `count` elements of T need, alignment included.
    template <typename T>
    static constexpr std::size_t bytesFor(std::size_t count) {
        return count * sizeof(T) + alignof(T) - 1;
    }

    explicit RunMemory(std::size_t bytes) : block_(new std::byte[bytes]), size_(bytes) {}

    template <typename T>
    T* take(std::size_t count) {
        static_assert(std::is_trivially_default_constructible_v<T> &&
                      std::is_trivially_destructible_v<T>);
        used_ = (used_ + alignof(T) - 1) / alignof(T) * alignof(T);
        assert(used_ + count * sizeof(T) <= size_);
        T* array = new (block_.get() + used_) T[count];
        used_ += count * sizeof(T);
        return array;
    }

  private:
    std::unique_ptr<std::byte[]> block_;
    [[maybe_unused]] std::size_t size_;  // read by the assertion in take()
    std::size_t used_ = 0;
};

}  // namespace spaltwerk::engine
