// Part and stock tables: the exports of spreadsheets and drawing programs the readers take, what
// they refuse and in which words, and the writers' tables, read back unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <spaltwerk/formats/cut_list_csv.h>

#include "cut_list_test_support.h"

namespace spaltwerk::formats {
namespace {

using engine::PartType;
using engine::StockType;
using testing::mm;

// The reader is not told which separator a table uses, and the titles may come in either language,
// any case and any order. Lengths are kept in thousandths: "1234,5" is expected as mm(1234'500).
TEST(CutListCsvTest, ReadsPartTablesAsProgramsExportThem) {
    struct Case {
        std::string csv;
        std::vector<PartType> expected;
    };
    // Where semicolons separate the cells, a comma and a point both work as decimal marks, even
    // within one table. A count may be written with a zero fraction, so "2,0" is 2. The last line
    // needs no line break, a missing name column gives empty names, and a table with only its
    // header is a valid empty list.
    const std::vector<Case> cases = {
        // A German spreadsheet: byte order mark, semicolons, decimal commas (and points),
        // CRLF, empty lines and rows, a column of its own, a quoted separator.
        {"\xEF\xBB\xBF"
         "Pos;Länge;Anzahl;Bezeichnung\r\n"
         "1;2500;8;Sparren\r\n\r\n"
         ";;;\r\n"
         "2;1234,5;2;\"Latte; lang\"\r\n"
         "3; 17.25 ;1;Keil\r\n",
         {{mm(2500'000), 8, "Sparren"}, {mm(1234'500), 2, "Latte; lang"}, {mm(17'250), 1, "Keil"}}},
        // Any order and case, blanks around titles and cells, RFC 4180 quotes: "" inside,
        // line breaks inside, blanks kept inside, blanks before the opening quote.
        {" NAME , Qty,LENGTH\n"
         "\"Board \"\"A\"\"\",4,600.5\n"
         " \"  spaced  \" , 2 ,  7\n"
         "\"two\nlines\",1,3",
         {{mm(600'500), 4, "Board \"A\""},
          {mm(7'000), 2, "  spaced  "},
          {mm(3'000), 1, "two\nlines"}}},
        // Tabs; more cells than the header has; a price column, which parts ignore.
        {"length\tcount\tname\tPreis\n100\t1\ta\t9,99\textra\n", {{mm(100'000), 1, "a"}}},
        // The other titles of both languages.
        {"GRÖSSE;Stk.;Teil\n1;2;x\n", {{mm(1'000), 2, "x"}}},
        {"Maß\tMenge\tBeschreibung\n1\t2\tx\n", {{mm(1'000), 2, "x"}}},
        {"Laenge,Stueck,Label\n1,2,x\n", {{mm(1'000), 2, "x"}}},
        {"groesse,Quantity,description\n1,2,x\n", {{mm(1'000), 2, "x"}}},
        {"Size;Number;Name\n1;2,0;x\n", {{mm(1'000), 2, "x"}}},
        {"Größe,Stück\n1,2\n", {{mm(1'000), 2, ""}}},
        {"length,count\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readPartsCsv(c.csv, "parts.csv", true).rows, c.expected) << c.csv;
    }
}

// An empty count or cost stays unset instead of becoming 0. Only the length is needed here,
// whereas a part must also have a count.
TEST(CutListCsvTest, ReadsStockTablesWithCountCostAndOffcut) {
    struct Case {
        std::string csv;
        std::vector<StockType> expected;
    };
    const std::vector<Case> cases = {
        {"Länge;Anzahl;Preis;Bezeichnung;Rest\n6000;10;12,50;6 m;nein\n2400;;;;ja\n",
         {{mm(6000'000), 10, mm(12'500), "6 m", false}, {mm(2400'000), {}, {}, "", true}}},
        // No count column: unlimited.
        {"length,name\n6000,a\n", {{mm(6000'000), {}, {}, "a", false}}},
        {"Size\tCost\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readStockCsv(c.csv, "stock.csv", true).rows, c.expected) << c.csv;
    }
}

// The spreadsheet: saved as "CSV" by a German spreadsheet, in Windows-1252, with a
// position column and a material column; the stock with its material and a column of its own.
TEST(CutListCsvTest, ReadsMaterialsAndSaysWhatItPassedOverAndHowItRead) {
    // The literals are split after \xD7 and \xE4 because a hex escape takes in every hex digit
    // that follows, and "120" or "be" would become part of it. Those single bytes are not valid
    // UTF-8, which is what makes the reader fall back to Windows-1252.
    const TableRead<PartType> parts = readPartsCsv(
        "Pos.;Bezeichnung;Material;L\xE4nge;Anzahl;St\xE4" "be\r\n"
        "1;Pfosten;KVH 120\xD7" "120;2400;4;Pfosten 4 m\r\n"
        "2;Sparren;  KVH 60\xD7" "160 ;4500,5;6;\r\n"
        "3;Kopfband;;750;8;a | b||\r\n",
        "teile.csv", false);
    // The texts come out as UTF-8, so \xD7 has become \xC3\x97. The blanks around the second
    // material are gone. The last column is split at "|": "a | b||" gives "a" and "b", trimmed and
    // without the empty entries, and an empty cell gives an empty list.
    EXPECT_EQ(parts.rows,
              (std::vector<PartType>{
                  {mm(2400'000), 4, "Pfosten", "KVH 120\xC3\x97" "120", {"Pfosten 4 m"}},
                  {mm(4500'500), 6, "Sparren", "KVH 60\xC3\x97" "160", {}},
                  {mm(750'000), 8, "Kopfband", "", {"a", "b"}}}));
    // The notes hold the titles of columns that were not used, as written in the file, and whether
    // the text was read as Windows-1252.
    EXPECT_EQ(parts.notes, (TableNotes{{"Pos."}, true}));
    // The line on the encoding comes before the one on the columns. The language is chosen here
    // and not when reading, so the same notes serve both calls.
    EXPECT_EQ(tableNoteLines(parts.notes, "teile.csv", false),
              (std::vector<std::string>{"teile.csv: als Windows-1252 gelesen, da kein UTF-8",
                                        "teile.csv: übergangene Spalten: Pos."}));
    EXPECT_EQ(tableNoteLines(parts.notes, "parts.csv", true),
              (std::vector<std::string>{"parts.csv: read as Windows-1252, not being UTF-8",
                                        "parts.csv: columns passed over: Pos."}));

    // The header ends with a separator, which makes a last column without a title. It is passed
    // over as well but not listed in the notes, as it has no name to show.
    const TableRead<StockType> stock = readStockCsv(
        "Profil,length,cost,Lager,\n\"KVH 60×160\",6000,30,Halle 2,\n", "stock.csv", true);
    EXPECT_EQ(stock.rows,
              (std::vector<StockType>{{mm(6000'000), {}, mm(30'000), "", false, "KVH 60×160"}}));
    EXPECT_EQ(stock.notes, (TableNotes{{"Lager"}, false}));
    // A table read completely and as UTF-8 gives no lines at all, so a caller can print the result
    // without checking first.
    EXPECT_TRUE(tableNoteLines(readStockCsv("length\n1\n", "s.csv", true).notes, "s.csv", true)
                    .empty());
}

// Case does not matter, and an empty or blank cell means no, the same as a table without this
// column.
TEST(CutListCsvTest, ReadsEveryWordForOffcut) {
    const std::vector<std::pair<std::string, bool>> words = {
        {"yes", true}, {"YES", true},   {"true", true},  {"1", true},   {"ja", true},
        {"Ja", true},  {"x", true},     {"X", true},     {"no", false}, {"false", false},
        {"0", false},  {"nein", false}, {"NEIN", false}, {"", false},   {" ", false},
    };
    for (const auto& [word, offcut] : words) {
        // The offcut column stands in the middle, so an empty word still leaves a cell between two
        // commas and not a row that ends early.
        const std::vector<StockType> stock =
            readStockCsv("length,Reststück,name\n1," + word + ",a\n", "stock.csv", true).rows;
        // Stops here if the row is missing, since the next line reads its first entry.
        ASSERT_EQ(stock.size(), 1u) << word;
        EXPECT_EQ(stock[0].offcut, offcut) << word;
    }
}

// The messages are compared in full, so the place, the quoted cell and the wording are all fixed
// here in both languages.
TEST(CutListCsvTest, RefusesNamingTheFileLineAndColumn) {
    // The stock flag chooses the reader and with it the file name expected in the message; english
    // chooses the language.
    struct Case {
        std::string csv;
        bool stock;
        bool english;
        std::string message;
    };
    const std::vector<Case> cases = {
        // Values, in the column's own title.
        {"Länge;Anzahl\n1;2\n\nabc;3\n", false, true,
         "parts.csv: line 4, column 1 (Länge): \"abc\" is not a decimal number with at most "
         "three places"},
        {"Länge;Anzahl\n1;2\n\nabc;3\n", false, false,
         "parts.csv: Zeile 4, Spalte 1 (Länge): \"abc\" ist keine Dezimalzahl mit höchstens "
         "drei Nachkommastellen"},
        // With commas between cells, a decimal comma is none.
        {"length,count\n\"1,5\",2\n", false, true,
         "parts.csv: line 2, column 1 (length): \"1,5\" is not a decimal number with at most "
         "three places"},
        {"length;count\n1,2345;1\n", false, true,
         "parts.csv: line 2, column 1 (length): \"1,2345\" has more than three decimal places"},
        {"length;count\n-1;1\n", false, false,
         "parts.csv: Zeile 2, Spalte 1 (length): \"-1\" ist negativ"},
        {"length;count\n1e3;1\n", false, true,
         "parts.csv: line 2, column 1 (length): \"1e3\" is not a decimal number with at most "
         "three places"},
        {"length;count\n10000000000000;1\n", false, true,
         "parts.csv: line 2, column 1 (length): \"10000000000000\" is too large (at most "
         "1000000000000)"},
        {"name,count,length\nx,2.5,1\n", false, true,
         "parts.csv: line 2, column 2 (count): \"2.5\" is not a whole number"},
        {"name,count,length\nx,-2,1\n", false, false,
         "parts.csv: Zeile 2, Spalte 2 (count): \"-2\" ist negativ"},
        {"length;Preis\n1;12 €\n", true, true,
         "stock.csv: line 2, column 2 (Preis): \"12 €\" is not a decimal number with at most "
         "three places"},
        {"length,offcut\n1,maybe\n", true, true,
         "stock.csv: line 2, column 2 (offcut): \"maybe\" is neither yes nor no"},
        {"length,Rest\n1,vielleicht\n", true, false,
         "stock.csv: Zeile 2, Spalte 2 (Rest): \"vielleicht\" ist weder ja noch nein"},
        // Missing cells: the row ends early, or the cell is empty.
        {"length,count\n1.5\n", false, true,
         "parts.csv: line 2, column 2 (count): the count is missing"},
        {"Länge;Anzahl\n ;2\n", false, false,
         "parts.csv: Zeile 2, Spalte 1 (Länge): die Länge fehlt"},
        {"length,count\n,2\n", true, true,
         "stock.csv: line 2, column 1 (length): the length is missing"},
        // The header row.
        {"name,count\n", false, true,
         "parts.csv: line 1: the header row names no column for the length (such as \"length\" "
         "or \"Länge\")"},
        {"\n\nLänge;Name\n1;2\n", false, false,
         "parts.csv: Zeile 3: die Kopfzeile nennt keine Spalte für die Anzahl (etwa \"Anzahl\" "
         "oder \"count\")"},
        {"Size,Length,count\n", false, false,
         "parts.csv: Zeile 1: die Spalten 1 (Size) und 2 (Length) nennen beide die Länge"},
        {"length,Preis,Kosten\n", true, true,
         "stock.csv: line 1: columns 2 (Preis) and 3 (Kosten) both give the cost"},
        {"", false, true, "parts.csv: the file holds no header row"},
        {"\r\n ;\r\n", true, false, "stock.csv: die Datei enthält keine Kopfzeile"},
        // Quotes: the line where the record starts, even after line breaks in quotes.
        {"length,name,count\n1,\"a\nb\",2\n3,\"c,3\n", false, true,
         "parts.csv: line 4, column 2 (name): a quote is not closed"},
        {"length,name,count\n1,\"a\" b,2\n", false, false,
         "parts.csv: Zeile 2, Spalte 2 (name): Text nach dem schließenden Anführungszeichen"},
        {"length,\"count\n", false, true, "parts.csv: line 1, column 2: a quote is not closed"},
        // A row after one with a quoted line break counts lines as an editor shows them.
        {"length,name,count\n1,\"a\nb\",2\nx,y,3\n", false, true,
         "parts.csv: line 4, column 1 (length): \"x\" is not a decimal number with at most three "
         "places"},
    };
    for (const Case& c : cases) {
        // The readers report a bad table only by throwing, so getting past the call means that it
        // was wrongly taken.
        try {
            if (c.stock) {
                readStockCsv(c.csv, "stock.csv", c.english);
            } else {
                readPartsCsv(c.csv, "parts.csv", c.english);
            }
            // ADD_FAILURE does not leave the function as FAIL would, so the remaining cases still
            // run.
            ADD_FAILURE() << "taken: " << c.csv;
        } catch (const CutListFileError& error) {
            // The expected message is a std::string, so this compares the characters and not two
            // pointers.
            EXPECT_EQ(error.what(), c.message) << c.csv;
        }
    }
}

// Where a cell is wrong, as data: the list, the row among the data rows, the key, the line and
// the column.
TEST(CutListCsvTest, ErrorsCarryTheirPlaceAsData) {
    // Lets a caller mark the wrong cell without taking the message apart.
    try {
        readPartsCsv("name;length;count\na;1;2\n\nb;1;x\n", "parts.csv", true);
        ADD_FAILURE() << "taken";
    } catch (const CutListFileError& error) {
        EXPECT_EQ(error.place(), (CutListFilePlace{"parts.csv", 4, 3, "parts", 1, "count"}));
    }
    try {
        readStockCsv("length,cost\n1,2\n2,3\n3,-4\n", "stock.csv", false);
        ADD_FAILURE() << "taken";
    } catch (const CutListFileError& error) {
        // The list and the key are fixed words that do not change with the language, which is
        // German in this call.
        EXPECT_EQ(error.place(), (CutListFilePlace{"stock.csv", 4, 2, "stock", 2, "cost"}));
    }
}

// The limit is 16 x 1024 x 1024 = 16777216 bytes and is itself still allowed.
TEST(CutListCsvTest, TakesSixteenMegabytesAndNoByteMore) {
    std::string csv = "length,count\n1,2\n";
    // Fills up with line breaks: empty lines are skipped, so the table reaches the limit and still
    // has one row.
    csv.resize(16 * 1024 * 1024, '\n');
    EXPECT_EQ(readPartsCsv(csv, "big.csv", true).rows.size(), 1u);
    csv += '\n';
    try {
        // The header would also do for a stock table, so only the size can be the reason for the
        // refusal. It also shows that both readers keep the limit.
        readStockCsv(csv, "big.csv", true);
        ADD_FAILURE() << "taken";
    } catch (const CutListFileError& error) {
        // Both sides are C strings here, so EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(error.what(), "big.csv: the file is larger than 16 MB");
    }
}

// The expected table is checked in both directions: the writer must give exactly this text, and
// the reader must turn it back into the same list.
TEST(CutListCsvTest, WritesTablesThatReadBackUnchanged) {
    // Names that are hard to write: none at all, one with quotes and a comma, one with blanks at
    // the edge and a line break, and one with a semicolon and characters beyond ASCII.
    const std::vector<PartType> parts = {
        {mm(2500'000), 8, "Sparren"},
        {mm(1234'567), 3, ""},
        {mm(1), 1, "Keil \"klein\", spitz"},
        {mm(600'000), 2, " two\r\nlines\t"},
        {mm(0), 0, "Ä;€"},
    };
    // Lengths are written without trailing zeros and with a decimal point, since the comma
    // separates the cells. Quotes go around a name with a comma, a quote or a line break, but not
    // around one with a semicolon. They also keep the blank at the start of " two", which the
    // reader would otherwise trim. Rows end in \n, while the \r\n inside the name stays as it is.
    const std::string partsTable =
        "length,count,name\n"
        "2500,8,Sparren\n"
        "1234.567,3,\n"
        "0.001,1,\"Keil \"\"klein\"\", spitz\"\n"
        "600,2,\" two\r\nlines\t\"\n"
        "0,0,Ä;€\n";
    EXPECT_EQ(partsCsv(parts), partsTable);
    EXPECT_EQ(readPartsCsv(partsTable, "parts.csv", true).rows, parts);

    // An unset count and a count of 0 have to stay apart: the first is written as an empty cell,
    // the second as "0". The same holds for the cost. kMaxDecimal is the largest length the reader
    // takes, so it must survive the round trip as well.
    const std::vector<StockType> stock = {
        {mm(6000'000), 10, mm(12'500), "6 m", false},
        {mm(2400'500), {}, {}, "", true},
        {engine::kMaxDecimal, 0, mm(0), "\"", false},
    };
    // The name made of a single quote becomes four: two around the cell and the quote itself
    // doubled.
    const std::string stockTable =
        "length,count,cost,name,offcut\n"
        "6000,10,12.5,6 m,no\n"
        "2400.5,,,,yes\n"
        "1000000000000,0,0,\"\"\"\",no\n";
    EXPECT_EQ(stockCsv(stock), stockTable);
    EXPECT_EQ(readStockCsv(stockTable, "stock.csv", true).rows, stock);
}

// One type with a material or a stock list is enough to add the column for the whole table. Lists
// without any keep the shorter header that the tests above and below expect.
TEST(CutListCsvTest, WritesMaterialAndStockColumnsOnlyWhereATypeHasThem) {
    // The second part has neither, so its row must end in two empty cells to keep the columns
    // aligned.
    const std::vector<PartType> parts = {{mm(2500'000), 8, "Sparren", "KVH 60×160", {"6 m", "5 m"}},
                                         {mm(750'000), 2, "Latte", "", {}}};
    // The stock names are joined with "|", the sign at which the reader splits them again.
    const std::string partsTable =
        "length,count,name,material,stock\n"
        "2500,8,Sparren,KVH 60×160,6 m|5 m\n"
        "750,2,Latte,,\n";
    EXPECT_EQ(partsCsv(parts), partsTable);
    EXPECT_EQ(readPartsCsv(partsTable, "parts.csv", true).rows, parts);
    const std::vector<StockType> stock = {{mm(6000'000), {}, {}, "6 m", false, "KVH, 60"}};
    // The material column comes last, after offcut, and its value is quoted because of the comma.
    EXPECT_EQ(stockCsv(stock), "length,count,cost,name,offcut,material\n6000,,,6 m,no,\"KVH, 60\"\n");
}

// An empty list still gets its header, because the reader refuses a file without one.
TEST(CutListCsvTest, WritesHeaderOnlyForAnEmptyList) {
    EXPECT_EQ(partsCsv({}), "length,count,name\n");
    EXPECT_EQ(stockCsv({}), "length,count,cost,name,offcut\n");
    // Reading the header alone gives no rows and no error, so an empty list also survives being
    // written and read back.
    EXPECT_TRUE(readPartsCsv(partsCsv({}), "", true).rows.empty());
    EXPECT_TRUE(readStockCsv(stockCsv({}), "", true).rows.empty());
}

}  // namespace
}  // namespace spaltwerk::formats
