#pragma once

// libc++ 13 (emscripten 3.1.6's) compares std::vector by < and == but has no operator<=>, by
// which a defaulted three-way comparison compares a vector member; C++20 libraries have it. This
// stand-in, forced into the solver's sources of the page's build only, is the standard's own
// lexicographic comparison, so that the module orders patterns exactly as the native solver.

#include <compare>
#include <vector>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {

template <class T, class Allocator>
auto operator<=>(const vector<T, Allocator>& left, const vector<T, Allocator>& right) {
    const auto shorter = left.size() < right.size() ? left.size() : right.size();
    for (typename vector<T, Allocator>::size_type i = 0; i < shorter; ++i) {
        if (const auto order = left[i] <=> right[i]; order != 0) {
            return order;
        }
    }
    return left.size() <=> right.size();
}

}  // namespace std

#endif
