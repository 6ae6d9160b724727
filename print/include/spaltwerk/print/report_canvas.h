#pragma once

#include <string_view>

namespace spaltwerk::print {

// The printout is laid out on a page 3990 rows high: every row and every column is a position in
// these units, whatever the printer. A canvas maps them to its device with one factor across
// and down (its printable height divided by 3990), so the printout keeps its shape on a 300-dpi
// printer as on a 1200-dpi one. Font sizes stay in points.
inline constexpr int kPageRows = 3990;

// Where the printout is drawn: a printer, or a recorder in the tests.
class ReportCanvas {
  public:
    virtual ~ReportCanvas() = default;

    // A print job starts; endDocument() ends it and hands it to the printer.
    virtual void beginDocument() = 0;
    virtual void endDocument() = 0;
    virtual void newPage() = 0;

    virtual void setFontName(std::string_view name) = 0;
    virtual void setFontSize(int points) = 0;
    // A UTF-8 text whose top left corner lies at (column, row), in page rows.
    virtual void drawText(int column, int row, std::string_view text) = 0;

    // The printable width, in page rows.
    virtual int pageWidth() const = 0;
    // The width of a UTF-8 text in the current font at the given size, in page rows, rounded up.
    virtual int textWidth(std::string_view text, int points) const = 0;
    // The height of a line in the current font at the given size, in page rows, rounded up.
    virtual int lineHeight(int points) const = 0;
};

}  // namespace spaltwerk::print
