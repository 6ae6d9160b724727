/*
 * Measures each text before drawing it and, where it is too wide, steps the point size down until
 * it fits. The current size is then set on the canvas again, so one shrunk text does not affect
 * the next. setFontSize() has to come before the first text, because points_ starts at 0.
 */
#include "report_line_writer.h"

namespace spaltwerk::print {

namespace {

constexpr int kSmallestPoints = 1;

// Trailing blanks leave no mark, so they cannot run into anything.
std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace

ReportLineWriter::ReportLineWriter(ReportCanvas& canvas)
    : canvas_(canvas), pageWidth_(canvas.pageWidth()) {}

void ReportLineWriter::setFontSize(int points) {
    canvas_.setFontSize(points);
    points_ = points;
}

void ReportLineWriter::line(int column, int row, std::string_view text) {
    lineBefore(pageWidth_, column, row, text);
}

void ReportLineWriter::lineBefore(int rightEnd, int column, int row, std::string_view text) {
    const int points = fittingSize(rightEnd - column, text);
    if (points == points_) {
        canvas_.drawText(column, row, text);
        return;
    }
    canvas_.setFontSize(points);
    canvas_.drawText(column, row, text);
    canvas_.setFontSize(points_);
}

int ReportLineWriter::fittingSize(int width, std::string_view text) const {
    // Trailing blanks count only here; the caller still draws the text with them.
    const std::string_view ink = withoutTrailingBlanks(text);
    int points = points_;
    // At 1 point the loop ends even when the text is still too wide, and it is drawn at that size.
    while (points > kSmallestPoints && canvas_.textWidth(ink, points) > width) {
        --points;
    }
    return points;
}

}  // namespace spaltwerk::print
