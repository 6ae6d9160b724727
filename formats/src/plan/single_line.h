#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::formats {

// A name or text line as one line of a plan's outputs: each control character (a tab, a line
// break, any other below 0x20 and DEL) becomes a blank, so that it neither breaks a line nor
// vanishes between two words.
std::string singleLine(std::string_view text);

}  // namespace spaltwerk::formats
