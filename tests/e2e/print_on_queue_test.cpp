// The Print command end to end: a job typed into the real window, calculated, printed from the
// menu on the default printer, a CUPS queue that writes PDF files, and the PDF read back. Run
// by CTest on the tests' own print server (tests/print_server), through run_print_e2e.sh, with
// SPALTWERK_PDF_FOLDER naming the folder where the PDFs land.

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>
#include <stdexcept>

#include "app_test_support.h"
#include "pdf_reader.h"

using namespace spaltwerk::app::test;

namespace {

// Twelve wholes, the last of 21 pieces; the part types' field order is not their size order.
void typeTwelveWholeJob(const spaltwerk::app::TForm1& form, const QString& textLine) {
    type(form, {{"Groesse", "6000"},
                {"Verlustname", "0"},
                {"TM1", "1500"},
                {"AM1", "8"},
                {"TM4", "3000"},
                {"AM4", "14"},
                {"TM11", "250"},
                {"AM11", "21"},
                {"TM12", "2000"},
                {"AM12", "6"},
                {"textfeld", textLine}});
}

// The lines of the printout with every run of blanks made one: pdftotext spaces words only
// about as they were printed.
QStringList printedLines(const QString& pdfPath) {
    static const QRegularExpression blanks(" +");
    QStringList lines;
    for (const QString& line : spaltwerk::testing::pdfLayoutText(pdfPath).split('\n')) {
        const QString simplified = line.trimmed().replace(blanks, " ");
        if (!simplified.isEmpty()) {
            lines << simplified;
        }
    }
    return lines;
}

QStringList spaltwerkPdfs(const QDir& folder) {
    return folder.entryList({"*spaltwerk*.pdf"}, QDir::Files, QDir::Name);
}

bool queueIsEmpty() {
    QProcess lpstat;
    lpstat.start("lpstat", {"-o"});
    return lpstat.waitForFinished(10000) && lpstat.exitCode() == 0 &&
           lpstat.readAllStandardOutput().trimmed().isEmpty();
}

// The printout among the PDFs that landed since `before` that carries the text line, once the
// queue is empty; an empty text while there is none. Others may print on the same queue, so a
// new file alone does not say whose it is.
QString printoutWithTextLine(const QDir& folder, const QStringList& before, const QString& line) {
    if (!queueIsEmpty()) {
        return {};
    }
    for (const QString& name : spaltwerkPdfs(folder)) {
        if (before.contains(name)) {
            continue;
        }
        try {
            if (printedLines(folder.filePath(name)).contains(line)) {
                return folder.filePath(name);
            }
        } catch (const std::runtime_error&) {
            // Another job that started after the queue was seen empty is still being written.
            // (A missing pdftotext fails the printer canvas tests with its own message.)
        }
    }
    return {};
}

}  // namespace

class PrintOnQueueTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase();
    void printsTheCalculatedJobOnTheDefaultPrinter_data();
    void printsTheCalculatedJobOnTheDefaultPrinter();
    void refusesWhenNoQueueIsTheDefault();

  private:
    QDir pdfFolder_;
};

void PrintOnQueueTest::initTestCase() {
    const QString folder = qEnvironmentVariable("SPALTWERK_PDF_FOLDER");
    QVERIFY2(!folder.isEmpty(),
             "run by CTest on the tests' own print server, which names the folder");
    pdfFolder_.setPath(folder);
}

void PrintOnQueueTest::printsTheCalculatedJobOnTheDefaultPrinter_data() {
    QTest::addColumn<QString>("languageItem");  // chosen after Calculate; empty: none
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("sizeLine");
    QTest::addColumn<QString>("columnHeads");
    QTest::addColumn<QString>("closingNote");

    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QTest::newRow("German") << ""
                            << "SPALTWERK Zerlege jede Latte Version 1.56 " + date
                            << "Größe des Ganzen 6000 Verlust je Teilung: 0"
                            << "Teilgröße Anzahl"
                            << "Alle Angaben ohne Gewähr!";
    QTest::newRow("English")
        << "Englisch1"
        << "SPALTWERK Calculation from subset to utilization of capacity Version 1.56 " + date
        << "The whole extent 6000 Encore per subset 0"
        << "Subset Count"
        << "All statements without guaranty!";
}

void PrintOnQueueTest::printsTheCalculatedJobOnTheDefaultPrinter() {
    QFETCH(QString, languageItem);
    QFETCH(QString, header);
    QFETCH(QString, sizeLine);
    QFETCH(QString, columnHeads);
    QFETCH(QString, closingNote);

    // A text line of this run alone, to tell its printout from others on the same queue.
    const QString textLine =
        "Regal Nord, Fichte 60 x 40, " + QUuid::createUuid().toString(QUuid::WithoutBraces);
    typeTwelveWholeJob(form(), textLine);
    click(form(), "Berechnen");
    QCOMPARE(memoLines(form()).size(), 2 * 12);  // a line and a rule per whole
    if (!languageItem.isEmpty()) {
        trigger(form(), languageItem);
    }
    const QStringList before = spaltwerkPdfs(pdfFolder_);

    QVERIFY(choose(form(), "Drucken1"));
    QVERIFY(boxes().empty());
    QCOMPARE(modeOf(form()), QString("result"));

    // The job leaves Qt before CUPS has written the PDF.
    QString pdf;
    const bool landed = QTest::qWaitFor(
        [&] { return !(pdf = printoutWithTextLine(pdfFolder_, before, textLine)).isEmpty(); },
        60000);
    QVERIFY2(landed, "no PDF of a job named spaltwerk with this run's text line landed in time");

    const QString rule(84, '=');
    QStringList expected{header, sizeLine, rule, columnHeads};
    expected << "1500 8"
             << "3000 14"
             << "250 21"
             << "2000 6" << rule << textLine << rule;
    for (int w = 1; w <= 7; ++w) {
        expected << QString("(0%1) * 6000 * = 3000 , 3000 ,").arg(w);
    }
    expected << "(08) * 6000 * = 2000 , 2000 , 2000 ,"
             << "(09) * 6000 * = 2000 , 2000 , 2000 ,"
             << "(010) * 6000 * = 1500 , 1500 , 1500 , 1500 ,"
             << "(011) * 6000 * = 1500 , 1500 , 1500 , 1500 ,"
             << "(012) * 5250 * = " + QString("250 , ").repeated(9).trimmed()
             << QString("250 , ").repeated(10).trimmed() << "250 , 250 ," << rule << closingNote;

    // Every expected line, in this order, and nothing but them.
    QCOMPARE(printedLines(pdf), expected);
}

void PrintOnQueueTest::refusesWhenNoQueueIsTheDefault() {
    // The user's default names a queue that is gone: queues are installed, none is the default.
    // Qt would print on the first queue it finds; the command refuses instead.
    const bool wasSet = qEnvironmentVariableIsSet("LPDEST");
    const QByteArray previous = qgetenv("LPDEST");
    qputenv("LPDEST", "spaltwerk-no-such-queue");
    const auto restore =
        qScopeGuard([&] { wasSet ? qputenv("LPDEST", previous) : qunsetenv("LPDEST"); });
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    QVERIFY(!QPrinterInfo::availablePrinters().isEmpty());

    fillOneWholeJob(form());
    click(form(), "Berechnen");
    QVERIFY(choose(form(), "Drucken1"));

    QCOMPARE(boxes().size(), std::size_t(1));
    QCOMPARE(boxes().front().kind, spaltwerk::app::BoxKind::Error);
    QCOMPARE(boxes().front().text,
             QString("Drucken fehlgeschlagen: es ist kein Standarddrucker festgelegt."));
    QCOMPARE(modeOf(form()), QString("result"));
}

SPALTWERK_APP_TEST_MAIN(PrintOnQueueTest)
#include "print_on_queue_test.moc"
