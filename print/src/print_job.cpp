#include "print_job.h"

#include <QPainter>
#include <QPrinter>

#include <spaltwerk/print/print_error.h>

namespace spaltwerk::print {

namespace {

PrintError failure(const QPrinter& printer, PrintFailure what) {
    return PrintError(what, printer.printerName().toStdString());
}

void drawPage(QPainter& painter, const PrintedPage& page) {
    for (const PlacedText& placed : page) {
        painter.setFont(placed.font);
        painter.drawText(placed.baseline, placed.text);
    }
}

}  // namespace

void printPages(QPrinter& printer, const std::vector<PrintedPage>& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw failure(printer, PrintFailure::JobNotStarted);
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            // Qt's CUPS and PDF printers cannot abort; their job goes out when the painter
            // ends. That is why every page is laid out before the job starts.
            const bool aborted = printer.abort();
            painter.end();
            throw failure(printer, aborted ? PrintFailure::NewPageRefusedJobAborted
                                           : PrintFailure::NewPageRefusedJobNotAborted);
        }
        drawPage(painter, pages[i]);
    }
    if (!painter.end()) {
        throw failure(printer, PrintFailure::JobNotFinished);
    }
}

}  // namespace spaltwerk::print
