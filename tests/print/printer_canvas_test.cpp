/*
 * Prints reports through PrinterCanvas onto Qt's PDF printer, reads the words back with their
 * boxes and compares them with the positions expected in page rows. printLongJob does the printing
 * and reading for the two parameterised tests, which run once for each resolution and turn rows
 * into PDF points with points(). The other tests read no PDF: two ask the canvas for its measures,
 * and one checks the error from a job whose output file cannot be created.
 */
#include "printer_canvas.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include <spaltwerk/print/print_error.h>
#include <spaltwerk/print/printed_report.h>
#include "pdf_reader.h"
#include "plan_fixture.h"

namespace spaltwerk::print {
namespace {

using spaltwerk::testing::PdfWord;
using spaltwerk::testing::pdfWords;
using testing::pieces;
using testing::PlanFixture;

// Holds no space, so that word() can find it as a single PDF word.
constexpr std::string_view kDate = "17.12.2026";

// A printout of several pages with blocks of one, two and three lines and long lines.
engine::PlanTable longJob() {
    PlanFixture job;
    job.job(6000, 4).partType(1, 40, 900).partType(11, 2000000000, 1).text("Regal Nord");
    job.whole(1, {500, 300, 200});
    for (int w = 2; w <= 70; ++w) {
        // The piece count cycles with w: 4 for whole 2, 25 for whole 3, 12 for whole 4.
        job.whole(w, pieces(w % 3 == 0 ? 25 : (w % 3 == 1 ? 12 : 4), 40));
    }
    // These ten pieces are counted later by their exact text, which the part type of 2000000000
    // does not match.
    job.whole(71, pieces(10, 1000000000));
    return job.table();
}

// Member order matters: destruction runs in reverse, so the printer goes before the folder holding
// its file is removed.
struct PdfPrinter {
    explicit PdfPrinter(int dpi) : printer(QPrinter::HighResolution) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(dpi);
        printer.setOutputFileName(folder.filePath("report.pdf"));
    }
    QTemporaryDir folder;
    QPrinter printer;
};

// The words of the long job printed on a PDF printer at this resolution, and its printable
// area in points.
struct PrintedPdf {
    std::vector<PdfWord> words;
    QRectF printable;
};

PrintedPdf printLongJob(int dpi) {
    PdfPrinter pdf(dpi);
    PrinterCanvas canvas(pdf.printer);
    printReport(longJob(), canvas, kDate);
    // The words must be read before pdf goes out of scope and takes its temporary folder with it.
    return {pdfWords(pdf.printer.outputFileName()),
            pdf.printer.pageLayout().paintRect(QPageLayout::Point)};
}

// Returns the first word with exactly this text as a reference into words, so the vector must
// outlive it. Without a match the test is marked failed but runs on with an empty static word.
const PdfWord& word(const std::vector<PdfWord>& words, const QString& text) {
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    if (found == words.end()) {
        ADD_FAILURE() << "no word " << text.toStdString();
        static const PdfWord none;
        return none;
    }
    return *found;
}

// Points from the printable area's edge for a position in page rows.
double points(int rows, const QRectF& printable) {
    // The scale comes from the height alone, and the tests use it for columns too: kPageRows / 2
    // gives half the printable height, even when added to area.left().
    return rows * printable.height() / kPageRows;
}

class PrinterCanvasOnPdf : public ::testing::TestWithParam<int> {};

TEST_P(PrinterCanvasOnPdf, PlacesRowsAndColumnsAtTheSameSpotAtEveryResolution) {
    const PrintedPdf pdf = printLongJob(GetParam());
    // pdftotext measures a word's box from the font's own ascent: allow a point.
    constexpr double kTolerance = 1.0;
    const QRectF& area = pdf.printable;

    const PdfWord& header = word(pdf.words, "SPALTWERK");
    EXPECT_NEAR(header.xMin, area.left() + points(200, area), kTolerance);
    EXPECT_NEAR(header.yMin, area.top() + points(50, area), kTolerance);
    const PdfWord& firstWhole = word(pdf.words, "(01)");
    EXPECT_NEAR(firstWhole.xMin, area.left() + points(200, area), kTolerance);
    // Two part types: the first whole lies at row 930.
    EXPECT_NEAR(firstWhole.yMin, area.top() + points(930, area), kTolerance);
    const PdfWord& firstPiece = word(pdf.words, "500");
    EXPECT_NEAR(firstPiece.xMin, area.left() + points(800, area), kTolerance);
    EXPECT_NEAR(firstPiece.yMin, firstWhole.yMin, kTolerance);
}

bool overlap(const PdfWord& a, const PdfWord& b) {
    // pdftotext's boxes of neighbouring words may touch; a tenth of a point is no overlap.
    constexpr double kTouch = 0.1;
    // Boxes must overlap in both directions on one page. With a.xMax at 20, a b.xMin of 19.95 is
    // not below 19.9 and counts as touching, while 19.8 passes this condition.
    return a.page == b.page && a.xMin < b.xMax - kTouch && b.xMin < a.xMax - kTouch &&
           a.yMin < b.yMax - kTouch && b.yMin < a.yMax - kTouch;
}

TEST_P(PrinterCanvasOnPdf, KeepsEveryWordInsideThePrintableAreaAndApart) {
    const PrintedPdf pdf = printLongJob(GetParam());
    const QRectF& area = pdf.printable;

    EXPECT_GE(pdf.words.back().page, 3);
    for (const PdfWord& w : pdf.words) {
        EXPECT_GE(w.xMin, area.left()) << w.text.toStdString();
        EXPECT_LE(w.xMax, area.right()) << w.text.toStdString();
        EXPECT_GE(w.yMin, area.top()) << w.text.toStdString();
        EXPECT_LE(w.yMax, area.bottom()) << w.text.toStdString();
    }
    for (std::size_t i = 0; i < pdf.words.size(); ++i) {
        for (std::size_t j = i + 1; j < pdf.words.size(); ++j) {
            EXPECT_FALSE(overlap(pdf.words[i], pdf.words[j]))
                << pdf.words[i].text.toStdString() << " and " << pdf.words[j].text.toStdString()
                << " on page " << pdf.words[i].page;
        }
    }
    // The header keeps its date, and the longest piece line all its pieces.
    EXPECT_EQ(word(pdf.words, QString::fromUtf8(kDate)).yMin, word(pdf.words, "SPALTWERK").yMin);
    const auto count = std::count_if(pdf.words.begin(), pdf.words.end(),
                                     [](const PdfWord& w) { return w.text == "1000000000"; });
    EXPECT_EQ(count, 10);
}

INSTANTIATE_TEST_SUITE_P(Dpi, PrinterCanvasOnPdf, ::testing::Values(300, 600, 1200),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

TEST(PrinterCanvas, MeasuresInPageRowsWhateverTheResolution) {
    std::map<int, std::vector<int>> measures;
    for (const int dpi : {300, 600, 1200}) {
        PdfPrinter pdf(dpi);
        PrinterCanvas canvas(pdf.printer);
        canvas.setFontName("Courier10");
        measures[dpi] = {canvas.pageWidth(), canvas.textWidth("(01) *  1000  * =", 10),
                         canvas.lineHeight(10)};
    }
    // Glyphs are hinted to each resolution's dots: allow a percent.
    for (const int dpi : {300, 600}) {
        for (std::size_t i = 0; i < measures[dpi].size(); ++i) {
            // The 1200 dpi value is the reference. The extra 1 leaves a margin where the integer
            // division gives 0: a measure of 250 allows 3, one of 60 allows 1.
            EXPECT_NEAR(measures[dpi][i], measures[1200][i], measures[1200][i] / 100 + 1)
                << dpi << " dpi, measure " << i;
        }
    }
}

TEST(PrinterCanvas, StandsInAMonospacedFaceForCourier10) {
    PdfPrinter pdf(1200);
    PrinterCanvas canvas(pdf.printer);
    canvas.setFontName("Courier10");

    // Ten narrow and ten wide letters come out equally wide only in a fixed-pitch face.
    EXPECT_EQ(canvas.textWidth("iiiiiiiiii", 10), canvas.textWidth("MMMMMMMMMM", 10));
    EXPECT_GT(canvas.textWidth("MMMMMMMMMM", 12), canvas.textWidth("MMMMMMMMMM", 10));
}

TEST(PrinterCanvas, ReportsAJobThatCannotStart) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent-folder/report.pdf");
    PrinterCanvas canvas(printer);

    try {
        // The canvas is built outside the try block, so the expected error has to come from
        // printReport.
        printReport(PlanFixture().whole(1, {500}).table(), canvas, kDate);
        FAIL() << "no PrintError";
    } catch (const PrintError& error) {
        EXPECT_STREQ(error.what(), "Printing failed: the print job could not be started.");
    }
}

}  // namespace
}  // namespace spaltwerk::print
