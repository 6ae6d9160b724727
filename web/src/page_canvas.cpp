#include "page_canvas.h"

#include <cmath>

namespace spaltwerk::web {

namespace {

constexpr double kRowsPerMm = print::kPageRows / PageCanvas::kSheetHeightMm;
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kCharacterWidth = 0.6;  // of the font size, in a monospaced font
constexpr double kLineHeight = 1.2;      // of the font size

int rowsOf(double millimetres) {
    return static_cast<int>(std::ceil(millimetres * kRowsPerMm));
}

// UTF-8 characters: every byte that does not continue a sequence starts one.
int charactersOf(std::string_view text) {
    int characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters;
}

}  // namespace

void PageCanvas::beginDocument() {
    pages_.assign(1, {});
}

void PageCanvas::newPage() {
    pages_.emplace_back();
}

void PageCanvas::drawText(int column, int row, std::string_view text) {
    pages_.back().push_back({column, row, points_, font_, std::string(text)});
}

int PageCanvas::pageWidth() const {
    return static_cast<int>(kSheetWidthMm * kRowsPerMm);
}

int PageCanvas::textWidth(std::string_view text, int points) const {
    return rowsOf(charactersOf(text) * kCharacterWidth * points * kMmPerPoint);
}

int PageCanvas::lineHeight(int points) const {
    return rowsOf(kLineHeight * points * kMmPerPoint);
}

}  // namespace spaltwerk::web
