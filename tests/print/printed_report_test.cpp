/*
 * Prints plan tables onto a RecordingCanvas and checks the text, page, column, row and point size
 * of what was drawn. Two tests run the real calculation; the others fill the table by hand with
 * PlanFixture. printed() runs printReport() on a new canvas, and the tests then pick texts by
 * column, by their wording or by the order of drawing. The expected rows build on each other:
 * lines are 80 rows apart, each part type pushes the wholes down by one line, and blocks of
 * several lines add extra space, so a change of one distance shifts the numbers in many tests.
 */
#include <spaltwerk/print/printed_report.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <spaltwerk/engine/calculate.h>
#include <spaltwerk/engine/job_fields.h>
#include "plan_fixture.h"
#include "recording_canvas.h"

namespace spaltwerk::print {
namespace {

using testing::DrawnText;
using testing::pieces;
using testing::PlanFixture;
using testing::RecordingCanvas;

// Handed to printReport() as a fixed text, so the expected header does not depend on the day of
// the run.
constexpr std::string_view kDate = "17.12.26";
// Columns are measured in the same unit as rows. The left one carries the header, rules, sizes and
// heads of wholes, the right one the counts and the pieces.
constexpr int kLeft = 200;
constexpr int kRight = 800;
// Where the first whole's line lies when the job has no part type.
constexpr int kFirstWholeRowWithoutTypes = 770;
// At 10 points on the recording canvas a character is 30 wide, so the rule takes 84 * 30 = 2520
// and ends at 2720 from the left column.
const std::string kRule(84, '=');

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

RecordingCanvas printed(const engine::PlanTable& table, int pageWidth = RecordingCanvas::kA4Width) {
    RecordingCanvas canvas(pageWidth);
    printReport(table, canvas, kDate);
    return canvas;
}

// Drops the outcome of the calculation, so it suits only jobs that are accepted; the test of a
// refused job calls calculate() itself to see the rejection.
engine::PlanTable calculated(const std::vector<std::pair<std::string, std::string>>& fields) {
    engine::JobFields job = engine::JobFields::blank();
    for (const auto& [name, text] : fields) {
        job.setText(name, text);
    }
    engine::PlanTable table;
    engine::calculate(job, table);
    return table;
}

// Names the drawn text with each mismatch and lets the test go on, so one run shows the wrong
// page, column and row together.
void expectAt(const DrawnText& drawn, int page, int column, int row) {
    EXPECT_EQ(drawn.page, page) << drawn.text;
    EXPECT_EQ(drawn.column, column) << drawn.text;
    EXPECT_EQ(drawn.row, row) << drawn.text;
}

TEST(PrintedReport, IsOneJobInCourier10) {
    const RecordingCanvas canvas = printed(PlanFixture().whole(1, {500}).table());

    const std::vector<std::string>& calls = canvas.calls();
    // Stops the test before an iterator three places in is formed on a shorter list.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"begin", "size 12", "font Courier10"}));
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "begin"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "end"), 1);
    for (const DrawnText& drawn : canvas.texts()) {
        EXPECT_EQ(drawn.fontName, "Courier10") << drawn.text;
    }
}

struct LanguageCase {
    const char* name;
    const char* code;
    // The header without the date, which the test appends.
    std::string header;
    std::string sizeLine;
    std::string sizeHead;
    std::string countHead;
    std::string closingNote;
};

class PrintedReportLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PrintedReportLanguage, WritesHeaderJobAndClosingInTheLanguageOfTheCode) {
    const LanguageCase& language = GetParam();
    const RecordingCanvas canvas =
        printed(PlanFixture().language(language.code).job(6000, 5).whole(1, {500}).table());

    // Checks the expected text itself: the blanks must bring both languages to the same length, so
    // that the date begins at the same character. In German that is 9 + 21 + 18 + 22 + 12 + 4 =
    // 86, in English 9 + 6 + 50 + 5 + 12 + 4 = 86.
    ASSERT_EQ(language.header.size(), 86u);
    const std::vector<DrawnText>& texts = canvas.texts();
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, language.header + std::string(kDate));
    expectAt(texts[0], 1, kLeft, 50);
    EXPECT_EQ(texts[1].text, language.sizeLine);
    expectAt(texts[1], 1, kLeft, 290);
    EXPECT_EQ(texts[1].points, 10);
    EXPECT_EQ(texts[2].text, kRule);
    expectAt(texts[2], 1, kLeft, 370);
    EXPECT_EQ(texts[3].text, language.sizeHead);
    expectAt(texts[3], 1, kLeft, 450);
    EXPECT_EQ(texts[4].text, language.countHead);
    expectAt(texts[4], 1, kRight, 450);
    // The number of lines between the heads and the end varies with the job, so the closing note
    // is taken from the back.
    EXPECT_EQ(texts.back().text, language.closingNote);
    EXPECT_EQ(texts.back().column, kLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PrintedReportLanguage,
    ::testing::Values(LanguageCase{"GermanWithoutChoice", "",
                                   "SPALTWERK" + blanks(21) + "Zerlege jede Latte" + blanks(22) +
                                       "Version 1.56" + blanks(4),
                                   "Größe des Ganzen 6000      Verlust je Teilung: 5", "Teilgröße",
                                   "Anzahl", "   Alle Angaben ohne Gewähr!"},
                      LanguageCase{"German", "D",
                                   "SPALTWERK" + blanks(21) + "Zerlege jede Latte" + blanks(22) +
                                       "Version 1.56" + blanks(4),
                                   "Größe des Ganzen 6000      Verlust je Teilung: 5", "Teilgröße",
                                   "Anzahl", "   Alle Angaben ohne Gewähr!"},
                      LanguageCase{"English", "E",
                                   "SPALTWERK" + blanks(6) +
                                       "Calculation from subset to utilization of capacity" +
                                       blanks(5) + "Version 1.56" + blanks(4),
                                   "The whole extent 6000      Encore per subset  5", "Subset   ",
                                   "Count", "   All statements without guaranty!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintedReport, WholeLinesAreTheSameInBothLanguages) {
    PlanFixture job;
    job.whole(1, {500, 300, 200}).whole(2, pieces(12, 40));
    const RecordingCanvas german = printed(job.table());
    // language() changes `job` itself, so the German printout has to be made before this line.
    const RecordingCanvas english = printed(job.language("E").table());

    const auto textsFrom = [](const std::vector<DrawnText>& drawn, std::size_t first) {
        std::vector<std::string> texts;
        for (std::size_t i = first; i < drawn.size(); ++i) {
            texts.push_back(drawn[i].text);
        }
        return texts;
    };
    // Skips the first text of the right column, the head over the counts, which does differ
    // between the languages.
    const std::vector<std::string> germanWholes = textsFrom(german.column(kRight), 1);
    // One line for the three pieces of whole 1, and two for the twelve of whole 2, split into nine
    // and three.
    EXPECT_EQ(germanWholes.size(), 3u);
    EXPECT_EQ(germanWholes, textsFrom(english.column(kRight), 1));
    EXPECT_EQ(german.find("(01)").text, english.find("(01)").text);
    EXPECT_EQ(german.find("(02)").text, english.find("(02)").text);
}

TEST(PrintedReport, ListsPartTypesInFieldOrderLeavingOutSizesNotAboveZero) {
    // The sort of the calculation moves TM4 before TM11; the printout keeps the fields' order.
    engine::PlanTable table = calculated({{"Groesse", "1000"},
                                          {"Verlustname", "0"},
                                          {"TM1", "700"},
                                          {"AM1", "2"},
                                          {"TM11", "400"},
                                          {"AM11", "5"},
                                          {"TM4", "250"},
                                          {"AM4", "3"}});
    // A size of 0 or below is no part type, whatever its count.
    table[engine::sizeRecord(2)].jobValue = 0;
    // Fields 2 and 3 are set after the calculation and directly in the table, so the printout
    // alone has to leave them out.
    table[engine::countRecord(2)].jobValue = 4;
    table[engine::sizeRecord(3)].jobValue = -5;
    table[engine::countRecord(3)].jobValue = 1;
    const RecordingCanvas canvas = printed(table);

    const std::vector<DrawnText> left = canvas.column(kLeft);
    const std::vector<DrawnText> right = canvas.column(kRight);
    ASSERT_GE(left.size(), 7u);
    ASSERT_GE(right.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"700", "2"}, {"250", "3"}, {"400", "5"}};
    // The left column starts with header, size line, rule and size head, so the first part type is
    // its fifth text; the right column has only the count head before it. The left-out fields 2
    // and 3 must not leave a gap, hence rows 530, 610 and 690 without a break.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = 530 + 80 * static_cast<int>(i);
        EXPECT_EQ(left[i + 4].text, expected[i].first);
        EXPECT_EQ(left[i + 4].row, row);
        EXPECT_EQ(right[i + 1].text, expected[i].second);
        EXPECT_EQ(right[i + 1].row, row);
    }
    EXPECT_EQ(left[7].text, kRule);
    // One line below the last of the three part types: 530 + 3 * 80 = 770.
    EXPECT_EQ(left[7].row, 770);
}

TEST(PrintedReport, PrintsTheTextLineBetweenTwoRules) {
    const RecordingCanvas canvas = printed(PlanFixture()
                                               .partType(1, 300, 2)
                                               .text("Latten Eiche, Lager Süd")
                                               .whole(1, {300, 300})
                                               .table());

    const std::vector<DrawnText> left = canvas.column(kLeft);
    ASSERT_GE(left.size(), 9u);
    // Index 4 is the single part type at row 530, so the frame around the text starts one line
    // below it.
    EXPECT_EQ(left[5].text, kRule);
    EXPECT_EQ(left[5].row, 610);
    EXPECT_EQ(left[6].text, "Latten Eiche, Lager Süd");
    EXPECT_EQ(left[6].row, 690);
    EXPECT_EQ(left[7].text, kRule);
    EXPECT_EQ(left[7].row, 770);
    // The head shows the sum of the pieces, 300 + 300, and takes the line after the second rule.
    EXPECT_EQ(left[8].text, "(01) *  600  * =");
    EXPECT_EQ(left[8].row, 850);
}

TEST(PrintedReport, AnEmptyTextLineLeavesItsRowEmpty) {
    const RecordingCanvas canvas = printed(PlanFixture().whole(1, {300}).table());

    const std::vector<DrawnText> left = canvas.column(kLeft);
    ASSERT_GE(left.size(), 7u);
    EXPECT_EQ(left[4].text, kRule);
    EXPECT_EQ(left[4].row, 530);
    // The empty line is still drawn as a text of its own, so it counts in the column's list and
    // the second rule stays at 690 instead of moving up.
    EXPECT_EQ(left[5].text, "");
    EXPECT_EQ(left[5].row, 610);
    EXPECT_EQ(left[6].text, kRule);
    EXPECT_EQ(left[6].row, 690);
}

TEST(PrintedReport, PrintsARefusedJobWithoutWholes) {
    // TM5 is blank beside a count: the job is refused, and Print still prints what was typed.
    engine::JobFields job = engine::JobFields::blank();
    for (const auto& [name, text] :
         std::vector<std::pair<std::string, std::string>>{{"Groesse", "1000"},
                                                          {"Verlustname", "2"},
                                                          {"TM1", "300"},
                                                          {"AM1", "2"},
                                                          {"AM5", "4"},
                                                          {"textfeld", "Auftrag 17"}}) {
        job.setText(name, text);
    }
    engine::PlanTable table;
    // Makes sure the job really is refused; were it accepted, the printout would hold wholes and
    // the test would no longer cover its case.
    ASSERT_TRUE(engine::calculate(job, table).rejection.has_value());
    const RecordingCanvas canvas = printed(table);

    struct Line {
        int column;
        int row;
        std::string text;
    };
    // The complete printout in the order of drawing. TM5 has no size and gets no line, and as
    // there are no wholes the closing rule at 850 directly follows the rule under the text at 770.
    const std::vector<Line> expected = {
        {kLeft, 50,
         "SPALTWERK" + blanks(21) + "Zerlege jede Latte" + blanks(22) + "Version 1.56" + blanks(4) +
             std::string(kDate)},
        {kLeft, 290, "Größe des Ganzen 1000      Verlust je Teilung: 2"},
        {kLeft, 370, kRule},
        {kLeft, 450, "Teilgröße"},
        {kRight, 450, "Anzahl"},
        {kLeft, 530, "300"},
        {kRight, 530, "2"},
        {kLeft, 610, kRule},
        {kLeft, 690, "Auftrag 17"},
        {kLeft, 770, kRule},
        {kLeft, 850, kRule},
        {kLeft, 930, "   Alle Angaben ohne Gewähr!"},
    };
    // Has to hold before the loop, which indexes both lists with the same number.
    ASSERT_EQ(canvas.texts().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(canvas.texts()[i].text, expected[i].text);
        expectAt(canvas.texts()[i], 1, expected[i].column, expected[i].row);
    }
    EXPECT_EQ(canvas.pages(), 1);
}

struct BlockCase {
    const char* name;
    std::vector<std::int32_t> pieces;
    // The whole's number after a fixed zero, then the sum of its pieces.
    std::string head;
    // A line with room left is filled up with two blanks for each missing piece: three pieces on
    // the first line lack six and get 12 blanks, one piece on a further line lacks nine and gets
    // 18.
    std::vector<std::string> pieceLines;
    // 80 after a block of one line, and 50 more for each further line: 130 after two, 180 after
    // three.
    int rowsToNextWhole;  // from the block's last line
};

class PrintedReportWholeBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(PrintedReportWholeBlock, PrintsPiecesNineToTheFirstLineTenToEachFurther) {
    const BlockCase& block = GetParam();
    // Whole 2 with its single piece serves as a marker: the row it lands on shows how much space
    // the block before it took.
    const RecordingCanvas canvas =
        printed(PlanFixture().whole(1, block.pieces).whole(2, {7}).table());

    const DrawnText& head = canvas.find("(01)");
    EXPECT_EQ(head.text, block.head);
    expectAt(head, 1, kLeft, kFirstWholeRowWithoutTypes);
    const std::vector<DrawnText> right = canvas.column(kRight);
    ASSERT_EQ(right.size(), block.pieceLines.size() + 2);  // the count head, whole 2
    for (std::size_t i = 0; i < block.pieceLines.size(); ++i) {
        EXPECT_EQ(right[i + 1].text, block.pieceLines[i]);
        // The first line of pieces shares the row of the head, 770; the others follow at 850 and
        // 930.
        EXPECT_EQ(right[i + 1].row, kFirstWholeRowWithoutTypes + 80 * static_cast<int>(i));
    }
    // Index 0 is the count head, so the number of piece lines is also the index of the last of
    // them.
    const int lastLineRow = right[block.pieceLines.size()].row;
    EXPECT_EQ(canvas.find("(02)").row, lastLineRow + block.rowsToNextWhole);
    // The pieces of whole 2 must move down together with its head.
    EXPECT_EQ(right.back().row, lastLineRow + block.rowsToNextWhole);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, PrintedReportWholeBlock,
    ::testing::Values(
        BlockCase{
            "Three", {500, 300, 200}, "(01) *  1000  * =", {"500 , 300 , 200 , " + blanks(12)}, 80},
        BlockCase{"Nine", pieces(9, 100), "(01) *  900  * =", {repeated("100 , ", 9)}, 80},
        BlockCase{"Ten",
                  pieces(10, 10),
                  "(01) *  100  * =",
                  {repeated("10 , ", 9), "10 , " + blanks(18)},
                  130},
        BlockCase{"Nineteen",
                  pieces(19, 10),
                  "(01) *  190  * =",
                  {repeated("10 , ", 9), repeated("10 , ", 10)},
                  130},
        BlockCase{"Twenty",
                  pieces(20, 5),
                  "(01) *  100  * =",
                  {repeated("5 , ", 9), repeated("5 , ", 10), "5 , " + blanks(18)},
                  180},
        BlockCase{"TwentyNine",
                  pieces(29, 3),
                  "(01) *  87  * =",
                  {repeated("3 , ", 9), repeated("3 , ", 10), repeated("3 , ", 10)},
                  180}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintedReport, NumbersEachWholeAfterAFixedZero) {
    const RecordingCanvas canvas = printed(PlanFixture()
                                               .wholes(1, 11, 1, 10)
                                               .whole(12, {2000000000, 2000000000})
                                               .whole(100, {5})
                                               .whole(1024, {6})
                                               .table());

    // The sum does not fit into 32 signed bits, which end at 2147483647, although each piece does;
    // it has to be added up in a wider type.
    EXPECT_EQ(canvas.find("(012)").text, "(012) *  4000000000  * =");
    EXPECT_EQ(canvas.find("(0100)").text, "(0100) *  5  * =");
    // The zero is put in front of the number and is no padding to a fixed width: 12 gives "(012)"
    // and 1024 gives "(01024)".
    EXPECT_EQ(canvas.find("(01024)").text, "(01024) *  6  * =");
}

// A job that leads down to a chosen row: one part type, then wholes of ten pieces (210 rows
// each) and of one piece (80 rows each). With the recording canvas a line is 60 rows high.
PlanFixture wholesDownThePage(int tenPieceWholes, int onePieceWholes) {
    PlanFixture job;
    // The part type moves the first whole from row 770 to 850. With 3 and 30 wholes the last one
    // lies at 850 + 3 * 210 + 29 * 80 = 3800. A count of 0 leaves its range empty, so 0 and 38
    // give 850 + 37 * 80 = 3810.
    job.partType(1, 10, 100)
        .wholes(1, tenPieceWholes, 10, 10)
        .wholes(tenPieceWholes + 1, tenPieceWholes + onePieceWholes, 1, 10);
    return job;
}

struct PageCase {
    const char* name;
    int tenPieceWholes;
    int onePieceWholes;
    int rowBefore;  // the previous whole's line, which is also r before the chosen whole
    int piecesOfWhole;
    int expectedPage;
    int expectedRow;
};

class PrintedReportPageBreak : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrintedReportPageBreak, StartsAWholeOnANewPageWhereItMust) {
    const PageCase& c = GetParam();
    const int previous = c.tenPieceWholes + c.onePieceWholes;
    const int chosen = previous + 1;
    const RecordingCanvas canvas = printed(wholesDownThePage(c.tenPieceWholes, c.onePieceWholes)
                                               .whole(chosen, pieces(c.piecesOfWhole, 10))
                                               .table());

    // The closing bracket belongs to the searched text, since "(03" alone would also match
    // "(033)".
    const std::string previousHead = "(0" + std::to_string(previous) + ")";
    const std::string chosenHead = "(0" + std::to_string(chosen) + ")";
    // Confirms that the wholes before really lead to the row the case is about; otherwise the
    // break would be tested somewhere else.
    expectAt(canvas.find(previousHead), 1, kLeft, c.rowBefore);
    expectAt(canvas.find(chosenHead), c.expectedPage, kLeft, c.expectedRow);
    // The block stays together.
    const std::vector<DrawnText> right = canvas.column(kRight);
    // Found by its place, because the lines of pieces carry no number and many of them read the
    // same.
    const auto chosenLine = std::find_if(right.begin(), right.end(), [&](const DrawnText& d) {
        return d.page == c.expectedPage && d.row == c.expectedRow;
    });
    // The lines after this one step on from the iterator, so it must point at a text.
    ASSERT_NE(chosenLine, right.end());
    // Each comparison adds one line when true: 1 piece gives 1 line, 10 give 2 and 20 give 3. This
    // holds up to 29 pieces.
    const int blockLines = 1 + (c.piecesOfWhole > 9) + (c.piecesOfWhole > 19);
    const DrawnText& lastLine = *(chosenLine + blockLines - 1);
    EXPECT_EQ(lastLine.page, c.expectedPage);
    EXPECT_EQ(lastLine.row, c.expectedRow + 80 * (blockLines - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrintedReportPageBreak,
    ::testing::Values(PageCase{"OneLineAfterRow3800StaysOnThePage", 3, 30, 3800, 1, 1, 3880},
                      PageCase{"OneLineAfterRow3810TakesANewPage", 0, 38, 3810, 1, 2, 180},
                      PageCase{"TwoLinesAfterRow3800WouldLeaveThePage", 3, 30, 3800, 10, 2, 180},
                      PageCase{"ThreeLinesAfterRow3690EndAtTheBottom", 4, 26, 3690, 20, 1, 3770},
                      PageCase{"ThreeLinesAfterRow3700WouldLeaveThePage", 1, 34, 3700, 20, 2, 180}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClosingCase {
    const char* name;
    int tenPieceWholes;
    int onePieceWholes;
    int lastWholeRow;
    int expectedPage;
    int expectedRuleRow;
};

class PrintedReportClosing : public ::testing::TestWithParam<ClosingCase> {};

// Rule and note move together. After a last whole at 3770 they lie at 3850 and 3930, and the note
// ends at 3930 + 60 = 3990, just inside the page. After 3780 the note would end at 4000, so both
// go to the next page, starting at row 180.
TEST_P(PrintedReportClosing, MovesTheClosingRuleAndNoteToANewPageWhenTheyWouldNotFit) {
    const ClosingCase& c = GetParam();
    const int last = c.tenPieceWholes + c.onePieceWholes;
    const RecordingCanvas canvas =
        printed(wholesDownThePage(c.tenPieceWholes, c.onePieceWholes).table());

    expectAt(canvas.find("(0" + std::to_string(last) + ")"), 1, kLeft, c.lastWholeRow);
    const std::vector<DrawnText>& texts = canvas.texts();
    ASSERT_GE(texts.size(), 2u);
    const DrawnText& rule = texts[texts.size() - 2];
    EXPECT_EQ(rule.text, kRule);
    expectAt(rule, c.expectedPage, kLeft, c.expectedRuleRow);
    expectAt(texts.back(), c.expectedPage, kLeft, c.expectedRuleRow + 80);
    EXPECT_EQ(canvas.pages(), c.expectedPage);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintedReportClosing,
                         ::testing::Values(ClosingCase{"EndingAtTheBottom", 4, 27, 3770, 1, 3850},
                                           ClosingCase{"WouldLeaveThePage", 1, 35, 3780, 2, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a drawn text must end: before the right column when that holds a text on the same row,
// else at the right edge of the page.
int rightEnd(const RecordingCanvas& canvas, const DrawnText& drawn) {
    // Compares the page as well, since the same rows come back on each page.
    const auto sharesRow = [&](const DrawnText& other) {
        return other.column == kRight && other.page == drawn.page && other.row == drawn.row;
    };
    const std::vector<DrawnText>& texts = canvas.texts();
    const bool beforeRightColumn =
        drawn.column == kLeft && std::any_of(texts.begin(), texts.end(), sharesRow);
    // A gap of 30 is kept before the right column, so a text on the left must end by 770.
    return beforeRightColumn ? kRight - 30 : canvas.pageWidth();
}

// A drawn text fits before its right end at its size and, when smaller than the size it was
// meant for, would not fit one point larger.
void expectLargestSizeThatFits(const RecordingCanvas& canvas, const DrawnText& drawn,
                               int intendedPoints) {
    // Blanks at the end leave no ink and may run past the limit, so they are cut off before
    // measuring. A text that is empty or all blanks gives npos and is measured as an empty string.
    const auto end = drawn.text.find_last_not_of(' ');
    const std::string ink = end == std::string::npos ? "" : drawn.text.substr(0, end + 1);
    const int limit = rightEnd(canvas, drawn);
    const auto fits = [&](int points) {
        return drawn.column + canvas.textWidth(ink, points) <= limit;
    };
    EXPECT_TRUE(fits(drawn.points)) << drawn.text;
    EXPECT_LE(drawn.points, intendedPoints) << drawn.text;
    // A text at its intended size is not tried one point larger, because it would not be enlarged
    // even with room to spare.
    if (drawn.points < intendedPoints) {
        EXPECT_FALSE(fits(drawn.points + 1)) << drawn.text;
    }
}

TEST(PrintedReport, SetsOnlyLinesThatWouldRunPastTheRightEdgeSmaller) {
    // 100 characters at 10 points are 3000 wide and would end at 3200.
    const std::string longText(100, 'x');
    const RecordingCanvas canvas = printed(PlanFixture()
                                               .job(2000000000, 0)
                                               .text(longText)
                                               .whole(1, pieces(10, 1000000000))
                                               .whole(2, {500, 300, 200})
                                               .table());

    const std::vector<DrawnText>& texts = canvas.texts();
    const std::string header = texts[0].text;
    // The header is made smaller, not cut: version and date still stand at its end. With the date
    // it has 94 characters, which at 12 points would take 94 * 36 = 3384.
    EXPECT_TRUE(header.ends_with("Version 1.56    " + std::string(kDate))) << header;
    EXPECT_LT(texts[0].points, 12);
    expectLargestSizeThatFits(canvas, texts[0], 12);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        expectLargestSizeThatFits(canvas, texts[i], 10);
    }
    EXPECT_LT(canvas.find(longText).points, 10);
    // Nine pieces of 13 characters each are 117 characters, or 3510 at 10 points, starting from
    // column 800.
    EXPECT_LT(canvas.find(repeated("1000000000 , ", 9)).points, 10);
    // The second line of the same whole keeps its size: each line is fitted on its own, not the
    // block as a whole.
    EXPECT_EQ(canvas.find("1000000000 , " + blanks(18)).points, 10);
    EXPECT_EQ(canvas.find(kRule).points, 10);
    EXPECT_EQ(canvas.find("(02)").points, 10);
    EXPECT_EQ(canvas.calls().back(), "end");
}

struct HeadCase {
    const char* name;
    int whole;
    std::vector<std::int32_t> pieces;
    std::string head;
    int points;
};

class PrintedReportWholeHead : public ::testing::TestWithParam<HeadCase> {};

// The 20 characters of the middle case take 600 at 10 points, more than the 570 there are, and 540
// at 9. The 26 characters of the last case take 624 at 8 points and 546 at 7.
TEST_P(PrintedReportWholeHead, IsSetSmallerOnlyWhenItWouldRunIntoTheRightColumn) {
    const HeadCase& c = GetParam();
    const RecordingCanvas canvas = printed(PlanFixture().whole(c.whole, c.pieces).table());

    const DrawnText& head = canvas.find(c.head);
    EXPECT_EQ(head.text, c.head);
    EXPECT_EQ(head.points, c.points);
    expectLargestSizeThatFits(canvas, head, 10);
}

// With the recording canvas a character is 30 rows wide at 10 points: 19 characters fill the
// 570 rows from the left column to 30 rows before the right one.
INSTANTIATE_TEST_SUITE_P(
    Heads, PrintedReportWholeHead,
    ::testing::Values(HeadCase{"Fits", 10, {12345}, "(010) *  12345  * =", 10},
                      HeadCase{"OneCharacterTooLong", 10, {123456}, "(010) *  123456  * =", 9},
                      HeadCase{"FarTooLong", 131, pieces(10, 2000000000),
                               "(0131) *  20000000000  * =", 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintedReport, TrailingBlanksDoNotMakeALineSmaller) {
    // The three pieces fit on this narrow page; the blanks after them would not.
    const int pageWidth = kRight + 18 * 10 * RecordingCanvas::kCharWidthPerPoint;
    const RecordingCanvas canvas =
        printed(PlanFixture().whole(1, {500, 300, 200}).table(), pageWidth);

    // The page leaves 540 to the right of column 800. With its 12 filling blanks the line is 30
    // characters, or 900 wide; up to the last comma it is 17 characters, or 510.
    EXPECT_EQ(canvas.find("500 , 300 , 200 , ").points, 10);
}

TEST(PrintedReport, KeepsEveryLineOfALongPrintoutOnItsPage) {
    PlanFixture job;
    job.partType(1, 40, 2000).text("Regal");
    for (int w = 1; w <= 120; ++w) {
        // Mixes blocks of three lines, two lines and one line, so that breaks meet different
        // heights. Three wholes in a row take 340 + 210 + 80 = 630 rows, and all 120 take 25200,
        // over six times the height of a page.
        job.whole(w, pieces(w % 3 == 0 ? 25 : (w % 3 == 1 ? 12 : 4), 40));
    }
    const RecordingCanvas canvas = printed(job.table());

    EXPECT_GE(canvas.pages(), 5);
    int page = 1;
    for (const DrawnText& drawn : canvas.texts()) {
        // The row is the upper edge of a line, so its height is added before comparing with the
        // end of the page.
        EXPECT_LE(drawn.row + canvas.lineHeight(drawn.points), kPageRows) << drawn.text;
        if (drawn.page != page) {
            // A later page starts with a whole, or with the closing rule.
            EXPECT_EQ(drawn.page, page + 1);
            EXPECT_EQ(drawn.row, 180) << drawn.text;
            // A further line of a block would begin with a piece, so this also fails when a break
            // tears a whole apart.
            EXPECT_TRUE(drawn.text.starts_with("(0") || drawn.text == kRule) << drawn.text;
            page = drawn.page;
        }
    }
    EXPECT_EQ(canvas.texts().back().text, "   Alle Angaben ohne Gewähr!");
}

}  // namespace
}  // namespace spaltwerk::print
