// The Print command without any printer: it reports the failure and prints nothing.

#include <QPrinterInfo>
#include <QtTest>

#include "plan_table.h"
#include "print_error.h"
#include "print_on_current_printer.h"

class NoPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void reportsThatThereIsNoPrinter();
};

void NoPrinterTest::initTestCase() {
    // Point CUPS at a socket where no print server listens, before anything asks it.
    qputenv("CUPS_SERVER", QDir::temp().filePath("spaltwerk-no-print-server.sock").toLocal8Bit());
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(),
             "CUPS was asked before CUPS_SERVER was set: printers are still visible");
}

void NoPrinterTest::reportsThatThereIsNoPrinter() {
    spaltwerk::engine::PlanTable table;
    table[spaltwerk::engine::kWholeSizeRecord].jobValue = 1000;
    table[1].pattern[1] = 500;

    QVERIFY_THROWS_EXCEPTION(spaltwerk::print::PrintError,
                             spaltwerk::print::printOnCurrentPrinter(table));
    try {
        spaltwerk::print::printOnCurrentPrinter(table);
    } catch (const spaltwerk::print::PrintError& error) {
        QCOMPARE(QString(error.what()), "Printing failed: no printer is installed.");
    }
}

QTEST_MAIN(NoPrinterTest)
#include "no_printer_test.moc"
