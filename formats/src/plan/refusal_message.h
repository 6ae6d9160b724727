#pragma once

#include <string_view>

namespace spaltwerk::formats {

// A refusal's message as the documents carry it: without the blanks the window puts around it.
inline std::string_view withoutOuterBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace spaltwerk::formats
