#pragma once

namespace spaltwerk::print {

// Maps page rows to a device's dots and back: dots = rows × printable height / 3990, the same
// factor across and down.
class PageScale {
  public:
    // pageHeightDots: the printable height in device dots, greater than 0.
    explicit PageScale(int pageHeightDots);

    int toDots(int rows) const;
    // The whole rows that a length of dots fills, rounded down (room) or up (what a text needs).
    int rowsWithin(double dots) const;
    int rowsCovering(double dots) const;

  private:
    int pageHeightDots_;
};

}  // namespace spaltwerk::print
