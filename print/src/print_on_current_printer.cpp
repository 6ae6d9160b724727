#include <spaltwerk/print/print_on_current_printer.h>

#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>

#include <spaltwerk/print/print_error.h>
#include <spaltwerk/print/printed_report.h>
#include "cups_print_system.h"
#include "destination_check.h"
#include "printer_canvas.h"

namespace spaltwerk::print {

namespace {

// The job's name in the printer's queue.
constexpr auto kDocumentName = "spaltwerk";

// Without a default, Qt would print on whichever printer it finds first, or silently
// nowhere; so refuse instead.
void requireDefaultPrinter() {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        return;
    }
    throw PrintError(QPrinterInfo::availablePrinters().isEmpty() ? PrintFailure::NoPrinterInstalled
                                                                 : PrintFailure::NoDefaultPrinter);
}

std::string todaysDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace

void printOnCurrentPrinter(const engine::PlanTable& planTable) {
    requireDefaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kDocumentName);
    // Qt reports a queue that refuses or holds the job as printed; the print system is asked.
    CupsPrintSystem printSystem;
    DestinationCheck destination(printSystem, printer.printerName().toStdString(), kDocumentName);
    destination.beforeJob();
    PrinterCanvas canvas(printer);
    printReport(planTable, canvas, todaysDate());
    destination.afterJob();
}

}  // namespace spaltwerk::print
