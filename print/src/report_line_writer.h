#pragma once

#include <string_view>

#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::print {

// Draws the printout's texts in the current font size, except a text that would run past its
// right end (the page's right edge, or the column to its right): that one alone is set in the
// largest smaller size that fits.
class ReportLineWriter {
  public:
    explicit ReportLineWriter(ReportCanvas& canvas);

    void setFontSize(int points);
    // A text that may reach the right edge of the page.
    void line(int column, int row, std::string_view text);
    // A text that must end at rightEnd, where another column begins.
    void lineBefore(int rightEnd, int column, int row, std::string_view text);

  private:
    int fittingSize(int width, std::string_view text) const;

    ReportCanvas& canvas_;
    int pageWidth_;
    int points_ = 0;
};

}  // namespace spaltwerk::print
