#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPrinter;

namespace spaltwerk::print {

// A text placed on a printed page, in device dots.
struct PlacedText {
    QPointF baseline;  // the left end of the text's baseline
    QFont font;
    QString text;
};
using PrintedPage = std::vector<PlacedText>;

// Prints the pages as one job on the printer. Throws PrintError when the job cannot start, a
// page cannot be added or the job cannot be finished; a job that fails on the way is aborted.
void printPages(QPrinter& printer, const std::vector<PrintedPage>& pages);

}  // namespace spaltwerk::print
