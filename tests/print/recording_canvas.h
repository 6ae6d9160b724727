#pragma once

#include <string>
#include <vector>

#include <spaltwerk/print/report_canvas.h>

namespace spaltwerk::print::testing {

// A text as the printout drew it, with the page and the font it was drawn in.
struct DrawnText {
    int page = 0;  // 1 for the first page
    int column = 0;
    int row = 0;
    int points = 0;
    std::string fontName;
    std::string text;
};

// Records every call of the printout instead of printing. Measures like a monospaced face:
// each character is 3 rows wide per point, a line 6 rows high per point (about the shape of
// 10 points on an A4 page).
class RecordingCanvas final : public ReportCanvas {
  public:
    // The printable width of an A4 page in page rows.
    static constexpr int kA4Width = 2791;
    static constexpr int kCharWidthPerPoint = 3;
    static constexpr int kLineHeightPerPoint = 6;

    explicit RecordingCanvas(int pageWidth = kA4Width);

    void beginDocument() override;
    void endDocument() override;
    void newPage() override;
    void setFontName(std::string_view name) override;
    void setFontSize(int points) override;
    void drawText(int column, int row, std::string_view text) override;

    int pageWidth() const override { return pageWidth_; }
    int textWidth(std::string_view text, int points) const override;
    int lineHeight(int points) const override;

    // Every call in order: "begin", "end", "new page", "font <name>", "size <points>", "text".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<DrawnText>& texts() const { return texts_; }
    int pages() const { return page_; }

    // The drawn text that is exactly `text`, or the first that starts with it; fails the test
    // when there is none.
    const DrawnText& find(std::string_view text) const;
    // The texts drawn in one column, top to bottom, page by page.
    std::vector<DrawnText> column(int column) const;

  private:
    int pageWidth_;
    int page_ = 0;
    int points_ = 0;
    std::string fontName_;
    std::vector<std::string> calls_;
    std::vector<DrawnText> texts_;
};

}  // namespace spaltwerk::print::testing
