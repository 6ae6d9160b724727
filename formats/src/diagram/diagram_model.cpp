/*
 * Picks a part type's fill from a fixed palette by its index, starting over after 18, so that
 * types 0 and 18 look alike.
 */
#include "diagram/diagram_model.h"

#include <array>

namespace spaltwerk::formats {

namespace {

constexpr std::array<std::string_view, 18> kPalette = {
    "#8dd3c7", "#fdb462", "#bebada", "#ffed6f", "#fb8072", "#80b1d3",
    "#b3de69", "#fccde5", "#c49c94", "#9edae5", "#bc80bd", "#dbdb8d",
    "#ffffb3", "#d9d9d9", "#e78ac3", "#ccebc5", "#f4a582", "#66c2a5"};

}  // namespace

std::string_view partFill(std::size_t part) {
    return kPalette[part % kPalette.size()];
}

}  // namespace spaltwerk::formats
