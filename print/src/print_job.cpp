#include "print_job.h"

#include <QPainter>
#include <QPrinter>
#include <string>

#include <spaltwerk/print/print_error.h>

namespace spaltwerk::print {

namespace {

PrintError failure(const QPrinter& printer, const std::string& what) {
    const QString name = printer.printerName();
    const std::string on = name.isEmpty() ? "" : " on printer \"" + name.toStdString() + "\"";
    return PrintError("Printing failed" + on + ": " + what + ".");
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
        throw failure(printer, "the print job could not be started");
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            // Qt's CUPS and PDF printers cannot abort; their job goes out when the painter
            // ends. That is why every page is laid out before the job starts.
            const bool aborted = printer.abort();
            painter.end();
            throw failure(printer, aborted ? "the printer refused a new page; the job was aborted"
                                           : "the printer refused a new page and could not abort "
                                             "the job, so it may print incomplete");
        }
        drawPage(painter, pages[i]);
    }
    if (!painter.end()) {
        throw failure(printer, "the print job could not be finished");
    }
}

}  // namespace spaltwerk::print
