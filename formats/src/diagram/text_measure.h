#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::formats {

// An upper bound on the width of a UTF-8 text in a sans-serif font of the given size, without
// knowing the font: no common sans-serif font sets these characters wider.
double estimatedTextWidth(std::string_view utf8, double fontSize);

// The text, or its longest beginning followed by "…" whose estimated width fits.
std::string fittedText(std::string_view utf8, double fontSize, double width);

}  // namespace spaltwerk::formats
