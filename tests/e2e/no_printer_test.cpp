// The Print command in the real window without any printer: the error box says what failed,
// nothing crashes, and the window goes on.

#include <QDir>
#include <QPrinterInfo>

#include "app_test_support.h"

using namespace spaltwerk::app;
using namespace spaltwerk::app::test;

class NoPrinterTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase();
    void printReportsTheFailureAndTheWindowGoesOn();
};

void NoPrinterTest::initTestCase() {
    // Point CUPS at a socket where no print server listens, before anything asks it.
    qputenv("CUPS_SERVER", QDir::temp().filePath("spaltwerk-no-print-server.sock").toLocal8Bit());
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(),
             "CUPS was asked before CUPS_SERVER was set: printers are still visible");
}

void NoPrinterTest::printReportsTheFailureAndTheWindowGoesOn() {
    // In input mode the item is disabled: choosing it does nothing, not even fail.
    QVERIFY(choose(form(), "Drucken1"));
    QVERIFY(boxes().empty());

    fillOneWholeJob(form());
    click(form(), "Berechnen");
    const QStringList report = memoLines(form());

    // The command keeps nothing, so a second try fails the same way; the text follows the
    // interface language.
    const QString german = "Drucken fehlgeschlagen: es ist kein Drucker eingerichtet.";
    const QString english = "Printing failed: no printer is installed.";
    const std::pair<QString, QString> attempts[] = {
        {"", german}, {"", german}, {"Englisch1", english}, {"Deutsch1", german}};
    std::size_t boxCount = 0;
    for (const auto& [languageItem, text] : attempts) {
        if (!languageItem.isEmpty()) {
            trigger(form(), languageItem);
        }
        QVERIFY(choose(form(), "Drucken1"));
        QCOMPARE(boxes().size(), ++boxCount);
        QCOMPARE(boxes().back().kind, BoxKind::Error);
        QCOMPARE(boxes().back().text, text);
    }
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(memoLines(form()), report);
    QCOMPARE(form().planTable()[1].pattern[1], 500);

    // The window goes on: a changed job calculates.
    click(form(), "Change");
    type(form(), {{"TM3", "150"}});
    click(form(), "Berechnen");
    QCOMPARE(memoLines(form()).first(), " ( 01 ) * 950 * = 500,300,150," + QString(53, ' '));
    QCOMPARE(modeOf(form()), QString("result"));
    QCOMPARE(boxes().size(), boxCount);
}

SPALTWERK_APP_TEST_MAIN(NoPrinterTest)
#include "no_printer_test.moc"
