// The Print command end to end: a calculated job printed on the default printer, a CUPS queue
// that writes PDF files, and the PDF read back. Run through run_print_e2e.sh, which starts the
// print server and names the folder where the PDFs land.

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "calculate.h"
#include "job_fields.h"
#include "pdf_reader.h"
#include "plan_table.h"
#include "print_on_current_printer.h"

namespace {

using namespace spaltwerk;

// Twelve wholes, the last of 21 pieces; the part types' field order is not their size order.
engine::PlanTable calculatedJob(const QString& languageCode) {
    engine::JobFields fields = engine::JobFields::blank();
    const std::vector<std::pair<std::string, std::string>> typed = {
        {"Groesse", "6000"},
        {"Verlustname", "0"},
        {"TM1", "1500"},
        {"AM1", "8"},
        {"TM4", "3000"},
        {"AM4", "14"},
        {"TM11", "250"},
        {"AM11", "21"},
        {"TM12", "2000"},
        {"AM12", "6"},
        {"textfeld", "Regal Nord, Fichte 60 x 40"}};
    for (const auto& [name, text] : typed) {
        fields.setText(name, text);
    }
    engine::PlanTable table;
    table.setLanguageCode(languageCode.toStdString());
    engine::calculate(fields, table);
    return table;
}

// The lines of the printout with every run of blanks made one: pdftotext spaces words only
// about as they were printed.
QStringList printedLines(const QString& pdfPath) {
    static const QRegularExpression blanks(" +");
    QStringList lines;
    for (const QString& line : testing::pdfLayoutText(pdfPath).split('\n')) {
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

}  // namespace

class PrintOnQueueTest : public QObject {
    Q_OBJECT

  private slots:
    void printsTheReportOnTheDefaultPrinter_data();
    void printsTheReportOnTheDefaultPrinter();
};

void PrintOnQueueTest::printsTheReportOnTheDefaultPrinter_data() {
    QTest::addColumn<QString>("languageCode");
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
        << "E"
        << "SPALTWERK Calculation from subset to utilization of capacity Version 1.56 " + date
        << "The whole extent 6000 Encore per subset 0"
        << "Subset Count"
        << "All statements without guaranty!";
}

void PrintOnQueueTest::printsTheReportOnTheDefaultPrinter() {
    QFETCH(QString, languageCode);
    QFETCH(QString, header);
    QFETCH(QString, sizeLine);
    QFETCH(QString, columnHeads);
    QFETCH(QString, closingNote);
    const QString pdfFolder = qEnvironmentVariable("SPALTWERK_PDF_FOLDER");
    QVERIFY2(!pdfFolder.isEmpty(), "run through run_print_e2e.sh, which starts the print server");
    const QDir folder(pdfFolder);
    const QStringList before = spaltwerkPdfs(folder);

    print::printOnCurrentPrinter(calculatedJob(languageCode));

    // The job leaves Qt before CUPS has written the PDF.
    QString pdf;
    const auto printed = [&] {
        for (const QString& name : spaltwerkPdfs(folder)) {
            if (!before.contains(name)) {
                pdf = folder.filePath(name);
            }
        }
        return !pdf.isEmpty() && queueIsEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(printed(), "no PDF of a job named spaltwerk landed in time", 60000);

    const QString rule(84, '=');
    QStringList expected{header, sizeLine, rule, columnHeads};
    expected << "1500 8"
             << "3000 14"
             << "250 21"
             << "2000 6" << rule << "Regal Nord, Fichte 60 x 40" << rule;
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

QTEST_MAIN(PrintOnQueueTest)
#include "print_on_queue_test.moc"
