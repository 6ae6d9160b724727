/*
 * Converts between page rows and device dots.
 */
#include "page_scale.h"

#include <cmath>
#include <cstdint>

#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::print {

PageScale::PageScale(int pageHeightDots) : pageHeightDots_(pageHeightDots) {}

int PageScale::toDots(int rows) const {
    // Multiplied in 64 bits, since the product can exceed an int.
    return static_cast<int>(static_cast<std::int64_t>(rows) * pageHeightDots_ / kPageRows);
}

int PageScale::rowsWithin(double dots) const {
    // At 7980 dots per page, 1001 dots are 500.5 rows: 500 here, 501 in rowsCovering().
    return static_cast<int>(std::floor(dots * kPageRows / pageHeightDots_));
}

int PageScale::rowsCovering(double dots) const {
    return static_cast<int>(std::ceil(dots * kPageRows / pageHeightDots_));
}

}  // namespace spaltwerk::print
