/*
 * Replaces control characters byte for byte, so a text keeps its length.
 */
#include "plan/single_line.h"

#include <algorithm>

namespace spaltwerk::formats {

std::string singleLine(std::string_view text) {
    std::string line(text);
    // The cast keeps UTF-8 bytes, negative where char is signed, from comparing below 0x20.
    std::replace_if(
        line.begin(), line.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, ' ');
    return line;
}

}  // namespace spaltwerk::formats
