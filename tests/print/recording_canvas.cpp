/*
 * Stands in for a printer in tests by logging the calls it receives and answering measurements
 * from fixed factors. The page number, font name and font size left by earlier calls are kept as
 * state and stamped on each text in drawText, so the order of calls decides what a recorded text
 * carries. Tests then look texts up with find or column.
 */
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace spaltwerk::print::testing {

namespace {

int characterCount(std::string_view utf8) {
    // Every character starts with a byte that is not a continuation byte (10xxxxxx).
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // The two bytes of "ü", 0xC3 and 0xBC, count once, because the second masks to 0x80.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

RecordingCanvas::RecordingCanvas(int pageWidth) : pageWidth_(pageWidth) {}

void RecordingCanvas::beginDocument() {
    calls_.push_back("begin");
    page_ = 1;
}

void RecordingCanvas::endDocument() {
    calls_.push_back("end");
}

void RecordingCanvas::newPage() {
    calls_.push_back("new page");
    ++page_;
}

void RecordingCanvas::setFontName(std::string_view name) {
    calls_.push_back("font " + std::string(name));
    fontName_ = name;
}

void RecordingCanvas::setFontSize(int points) {
    calls_.push_back("size " + std::to_string(points));
    points_ = points;
}

void RecordingCanvas::drawText(int column, int row, std::string_view text) {
    calls_.push_back("text");
    texts_.push_back({page_, column, row, points_, fontName_, std::string(text)});
}

// Uses the size passed in, not the one from setFontSize: three characters at 10 points give 3 * 10
// * 3 = 90.
int RecordingCanvas::textWidth(std::string_view text, int points) const {
    return characterCount(text) * points * kCharWidthPerPoint;
}

int RecordingCanvas::lineHeight(int points) const {
    return points * kLineHeightPerPoint;
}

// An exact match wins over an earlier prefix match: "50" finds "50" even when "500" was drawn
// before it. The reference points into texts_, so a later drawText may invalidate it.
const DrawnText& RecordingCanvas::find(std::string_view text) const {
    auto found = std::find_if(texts_.begin(), texts_.end(),
                              [&](const DrawnText& drawn) { return drawn.text == text; });
    if (found == texts_.end()) {
        found = std::find_if(texts_.begin(), texts_.end(),
                             [&](const DrawnText& drawn) { return drawn.text.starts_with(text); });
    }
    if (found == texts_.end()) {
        ADD_FAILURE() << "no text \"" << text << "\" was drawn";
        static const DrawnText none;
        return none;
    }
    return *found;
}

std::vector<DrawnText> RecordingCanvas::column(int column) const {
    std::vector<DrawnText> result;
    std::copy_if(texts_.begin(), texts_.end(), std::back_inserter(result),
                 [&](const DrawnText& drawn) { return drawn.column == column; });
    return result;
}

}  // namespace spaltwerk::print::testing
