/*
 * Collects the placed texts of each page in memory, converting page rows to device dots, and hands
 * all pages to printPages() in one call when the document ends. beginDocument() has to come first,
 * because drawText() adds to the last page. The font name and size in force are stored with each
 * text, so a later change leaves texts already placed as they are.
 */
#include "printer_canvas.h"

#include <QFontMetricsF>
#include <QPrinter>

#include <spaltwerk/print/print_error.h>

namespace spaltwerk::print {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs in the constructor's initialiser list, so a page without height throws before a scale is
// built on it.
int printableHeight(const QPrinter& printer) {
    const int height = printer.height();
    if (height <= 0) {
        throw PrintError(PrintFailure::PageWithoutHeight);
    }
    return height;
}

}  // namespace

PrinterCanvas::PrinterCanvas(QPrinter& printer)
    : printer_(printer), scale_(printableHeight(printer)) {}

void PrinterCanvas::beginDocument() {
    // Drops the pages of an earlier document and leaves one empty page, so that pages_.back() is
    // valid.
    pages_.assign(1, {});
}

void PrinterCanvas::endDocument() {
    printPages(printer_, pages_);
}

void PrinterCanvas::newPage() {
    pages_.emplace_back();
}

void PrinterCanvas::setFontName(std::string_view name) {
    fontName_ = fromUtf8(name);
}

void PrinterCanvas::setFontSize(int points) {
    points_ = points;
}

void PrinterCanvas::drawText(int column, int row, std::string_view text) {
    const QFont placedFont = font(points_);
    // The row marks the top of the line but the painter draws from the baseline, hence the ascent,
    // measured in the printer's dots.
    const qreal ascent = QFontMetricsF(placedFont, &printer_).ascent();
    pages_.back().push_back(
        {QPointF(scale_.toDots(column), scale_.toDots(row) + ascent), placedFont, fromUtf8(text)});
}

int PrinterCanvas::pageWidth() const {
    return scale_.rowsWithin(printer_.width());
}

int PrinterCanvas::textWidth(std::string_view text, int points) const {
    return scale_.rowsCovering(
        QFontMetricsF(font(points), &printer_).horizontalAdvance(fromUtf8(text)));
}

int PrinterCanvas::lineHeight(int points) const {
    return scale_.rowsCovering(QFontMetricsF(font(points), &printer_).height());
}

QFont PrinterCanvas::font(int points) const {
    QFont font(fontName_);
    // Where no font of that name is installed, a monospaced face stands in.
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points);
    return font;
}

}  // namespace spaltwerk::print
