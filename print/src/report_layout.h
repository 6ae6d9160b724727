#pragma once

#include <string_view>

namespace spaltwerk::print {

// Where the printouts put their header and their lines, in page rows, and their fonts.
inline constexpr std::string_view kFontName = "Courier10";
inline constexpr int kHeaderPoints = 12;
inline constexpr int kBodyPoints = 10;

inline constexpr int kLeftColumn = 200;
inline constexpr int kHeaderRow = 50;
// The first line below the header.
inline constexpr int kFirstBodyRow = 290;

}  // namespace spaltwerk::print
