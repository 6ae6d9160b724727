#pragma once

#include <string_view>

#include "report_canvas.h"

namespace spaltwerk::print {

// Draws the printout's lines in the current font size, except a line that would run past the
// right edge of the page: that one alone is set in the largest smaller size that fits.
class ReportLineWriter {
  public:
    explicit ReportLineWriter(ReportCanvas& canvas);

    void setFontSize(int points);
    void line(int column, int row, std::string_view text);

  private:
    int fittingSize(int column, std::string_view text) const;

    ReportCanvas& canvas_;
    int pageWidth_;
    int points_ = 0;
};

}  // namespace spaltwerk::print
