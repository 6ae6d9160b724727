#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::web {

// One text of the printout: its top left corner in page rows, its font and size.
struct PrintedText {
    int column = 0;
    int row = 0;
    int points = 0;
    std::string font;
    std::string text;
};

// The page's printout on A4 sheets: the printable area is kSheetWidthMm by kSheetHeightMm, the
// page's 3990 rows down its height. The browser sets the texts in a monospaced font, whose
// characters are 0.6 of the font size wide: widths are measured that way, in characters.
class PageCanvas : public print::ReportCanvas {
  public:
    static constexpr double kSheetWidthMm = 190;
    static constexpr double kSheetHeightMm = 277;

    void beginDocument() override;
    void endDocument() override {}
    void newPage() override;
    void setFontName(std::string_view name) override { font_ = name; }
    void setFontSize(int points) override { points_ = points; }
    void drawText(int column, int row, std::string_view text) override;
    int pageWidth() const override;
    int textWidth(std::string_view text, int points) const override;
    int lineHeight(int points) const override;

    const std::vector<std::vector<PrintedText>>& pages() const { return pages_; }

  private:
    std::vector<std::vector<PrintedText>> pages_;
    std::string font_;
    int points_ = 10;
};

}  // namespace spaltwerk::web
