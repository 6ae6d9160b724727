// The cut list as JSON: what the reader takes, what it refuses and in which words, and the
// writer's documents, read back unchanged.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <spaltwerk/formats/cut_list_json.h>

#include "cut_list_test_support.h"

namespace spaltwerk::formats {
namespace {

using engine::CutList;
using engine::PartType;
using engine::StockType;
using testing::cutListFile;
using testing::mm;

// The cut lists whose documents are kept in tests/formats/cut_lists/written/.
CutList roof() {
    // mm counts thousandths, so mm(2400'500) is 2400.5 and mm(1) is 0.001. The braces fill members
    // by position: size, count, price, name and offcut for stock, size, count and name for parts,
    // then loss per cut, trim, remnant and text. A member inserted between these shifts the values
    // after it.
    return {{{mm(6000'000), 10, mm(12'500), "6 m", false},
             {mm(2400'500), {}, {}, "Rest vom Carport", true}},
            {{mm(2500'000), 8, "Sparren"}, {mm(1234'567), 3, ""}, {mm(1), 1, "Keil \"klein\""}},
            mm(3'000),
            mm(10'000),
            mm(500'000),
            "Dachstuhl M\xC3\xBCller"};
}

// Two materials, one with its own loss and trim; a part only from the 6 m bars.
CutList materials() {
    CutList cutList;
    // The literals are split after \x97 because a hex escape takes in every hex digit that
    // follows: unsplit, the 160 would become part of the escape. Adjacent literals are joined
    // again, so the material is one string.
    cutList.stock = {{mm(6000'000), {}, mm(30'000), "6 m", false, "KVH 60\xC3\x97" "160"},
                     {mm(5000'000), {}, mm(26'000), "5 m", false, "KVH 60\xC3\x97" "160"},
                     {mm(3000'000), {}, {}, "Latte", false, "Latte 30\xC3\x97" "50"}};
    // The material names must match those of the stock and of the settings below byte for byte.
    // The second part names no stock, so its list stays empty, unlike the first, which is tied to
    // "6 m".
    cutList.parts = {{mm(5500'000), 4, "Sparren", "KVH 60\xC3\x97" "160", {"6 m"}},
                     {mm(750'000), 12, "Lattung", "Latte 30\xC3\x97" "50"}};
    cutList.lossPerCut = mm(3'000);
    // The trim is given as zero while the remnant is left unset. The two are different values, and
    // the comparison after reading back tells them apart.
    cutList.materials = {{"Latte 30\xC3\x97" "50", mm(2'000), mm(0), {}}};
    return cutList;
}

CutList minimal() {
    // The two empty braces in the stock entry leave count and price unset. A part has no such
    // choice for its count: the reader refuses a part without one.
    return {{{mm(6000'000), {}, {}, "", false}}, {{mm(2500'000), 8, ""}}, {}, {}, {}, ""};
}

// Values at the edges of what a file may hold: the largest decimal, the largest count, and zeros
// that are set rather than absent. The texts hold a control character, a tab, a line break, a
// backslash, and characters of three and four UTF-8 bytes, so writing them needs both escapes and
// bytes passed through.
CutList limits() {
    return {{{engine::kMaxDecimal, 0, mm(0), "\x01 \xE2\x82\xAC", false}},
            {{mm(999'999'999'999'999), 1'000'000'000'000, "\xF0\x9F\x98\x80"}, {mm(0), 0, ""}},
            mm(0),
            mm(0),
            mm(0),
            "Zeile\t1\nZeile 2 \\ /"};
}

TEST(CutListJsonTest, ReadsEveryKeyAndEveryFormOfNumber) {
    struct Case {
        std::string json;
        CutList expected;
    };
    const std::vector<Case> cases = {
        {R"({"lossPerCut": 3, "trim": 10, "remnant": 500, "text": "Dach",
             "stock": [{"size": 6000, "count": 10, "cost": 12.5, "name": "6 m", "offcut": false},
                       {"size": 2400, "offcut": true}],
             "parts": [{"size": 2500, "count": 8, "name": "Sparren"}]})",
         {{{mm(6000'000), 10, mm(12'500), "6 m", false}, {mm(2400'000), {}, {}, "", true}},
          {{mm(2500'000), 8, "Sparren"}},
          mm(3'000),
          mm(10'000),
          mm(500'000),
          "Dach"}},
        // Exact where a double is not: 0.1, 999999999999.999; exponents; zeros past the third
        // place; whole counts written as 8.0 or 1e3.
        {R"({"stock": [{"size": 999999999999.999, "cost": 0.1}],
             "parts": [{"size": 1.5e3, "count": 8.0}, {"size": 2E-3, "count": 1e3},
                       {"size": 1.5000, "count": 0}, {"size": 1e12, "count": 18}]})",
         {{{mm(999'999'999'999'999), {}, mm(100), "", false}},
          {{mm(1500'000), 8, ""},
           {mm(2), 1000, ""},
           {mm(1'500), 0, ""},
           {engine::kMaxDecimal, 18, ""}},
          {},
          {},
          {},
          ""}},
        // Decimal strings, blanks around them, counts as strings.
        {R"({"lossPerCut": " 2.5 ", "trim": ".5", "remnant": "7.",
             "stock": [{"size": "1234.5", "count": "3"}], "parts": [{"size": "0", "count": "8.0"}]})",
         {{{mm(1234'500), 3, {}, "", false}}, {{mm(0), 8, ""}}, mm(2'500), mm(500), mm(7'000), ""}},
        // A byte order mark, CRLF, escapes; empty lists are for the checks to refuse.
        {"\xEF\xBB\xBF\r\n{\"text\": \"\\u00e4\\u0000\\ud83d\\ude00\\n\", \"stock\": [],\r\n"
         "\"parts\": []}\r\n",
         {{}, {}, {}, {}, {}, std::string("\xC3\xA4\0\xF0\x9F\x98\x80\n", 8)}},
    };
    for (const Case& c : cases) {
        // The whole cut list is compared, so a key that is absent must also leave its default
        // behind. An exception here would end the test and leave the later cases unrun.
        EXPECT_EQ(readCutListJson(c.json, "job.json", true), c.expected) << c.json;
    }
}

// Each case holds one fault and the full message expected for it, in English or German. The
// wording is compared exactly, so a changed message, a renamed key or a new entry in a list of
// known keys has to be changed here too.
TEST(CutListJsonTest, RefusesNamingTheFileAndWhereAndWhy) {
    struct Case {
        std::string json;
        bool english;
        std::string message;
    };
    // The opening of a job up to its parts list; a case adds the faulty part and the closing
    // brackets.
    const std::string parts = R"({"stock": [], "parts": [)";
    // A valid part with its trailing comma. Each copy put in front moves the faulty part up by one
    // index: three copies make it parts[3].
    const std::string part = R"({"size": 1, "count": 1}, )";
    // Many cases lack "stock" or "parts" and still expect the complaint about a value, so values
    // must be checked before missing keys are. Columns count characters: the second case gives 25,
    // where bytes would give 27, as each of its two umlauts takes two. The count
    // 18446744073709551616 is 2 to the power 64, which a 64-bit conversion that wraps would turn
    // into 0 and accept. Exponents are taken in JSON numbers but not in strings, hence the refusal
    // of "1e3".
    const std::vector<Case> cases = {
        // Syntax: line and column, in characters.
        {"{\n  \"stock\": [],\n  \"parts\": [\n    {\"size\": 1 \"count\": 2}\n  ]\n}", true,
         "job.json: line 4, column 16: a \",\" or a closing bracket is missing"},
        {"{\n  \"text\": \"\xC3\xA4\xC3\xA4\", \"stock\" []}", false,
         "job.json: Zeile 2, Spalte 25: nach dem Schlüssel fehlt ein \":\""},
        {R"({"stock": [], "parts": [}])", true,
         "job.json: line 1, column 25: a value is expected here"},
        {R"({"stock": [], "parts": [],})", true,
         "job.json: line 1, column 27: a key in double quotes is expected here"},
        {R"({"stock": [)", true,
         "job.json: line 1, column 12: the text ends before the job is complete"},
        {"", false,
         "job.json: Zeile 1, Spalte 1: der Text endet, bevor der Auftrag vollständig ist"},
        {R"({"stock": [], "parts": []} {})", true,
         "job.json: line 1, column 28: more text after the end of the job"},
        {R"({"stock": tru})", true, "job.json: line 1, column 11: not valid JSON: \"tru}\""},
        {R"({"trim": 1.})", true,
         "job.json: line 1, column 12: a number is incomplete or malformed"},
        {R"({"text": "\q"})", true,
         "job.json: line 1, column 12: an invalid escape sequence after \\ in a string"},
        {"{\"text\": \"a\nb\"}", true,
         "job.json: line 1, column 12: a control character (such as a line break) must be "
         "escaped in a string (\\n)"},
        // Text that is no UTF-8: the place too.
        {R"({"stock": [{"size": 1, "name": "a)"
         "\xFF\"}]}",
         true, "job.json: line 1, column 34: stock[0].name: the text is not valid UTF-8"},
        {"{\"stock\": [{\"n\xFF\": 1}]}", false,
         "job.json: Zeile 1, Spalte 15: stock[0]: der Text ist kein gültiges UTF-8"},
        // Values: the path and each reason a text is no decimal number.
        {parts + part + part + part + R"({"size": "12,5", "count": 1}]})", true,
         "job.json: parts[3].size: \"12,5\" is not a decimal number with at most three places"},
        {parts + part + part + part + R"({"size": "12,5", "count": 1}]})", false,
         "job.json: parts[3].size: \"12,5\" ist keine Dezimalzahl mit höchstens drei "
         "Nachkommastellen"},
        {R"({"lossPerCut": -5})", true, "job.json: lossPerCut: -5 is negative"},
        {R"({"trim": "1.2345"})", false,
         "job.json: trim: \"1.2345\" hat mehr als drei Nachkommastellen"},
        {R"({"remnant": 1e13})", true,
         "job.json: remnant: 1e13 is too large (at most 1000000000000)"},
        {R"({"remnant": 1e999})", false,
         "job.json: remnant: 1e999 ist zu groß (höchstens 1000000000000)"},
        {R"({"stock": [{"size": "1e3"}]})", true,
         "job.json: stock[0].size: \"1e3\" is not a decimal number with at most three places"},
        // Counts.
        {parts + R"({"size": 1, "count": 2.5}]})", true,
         "job.json: parts[0].count: 2.5 is not a whole number"},
        {parts + R"({"size": 1, "count": -2}]})", false,
         "job.json: parts[0].count: -2 ist negativ"},
        {R"({"stock": [{"size": 1, "count": "abc"}]})", true,
         "job.json: stock[0].count: \"abc\" is not a whole number"},
        {R"({"stock": [{"size": 1, "count": 18446744073709551616}]})", true,
         "job.json: stock[0].count: 18446744073709551616 is too large (at most 1000000000000)"},
        // Types.
        {R"({"stock": [{"size": 1, "count": true}]})", false,
         "job.json: stock[0].count: muss eine ganze Zahl sein, nicht true"},
        {R"({"stock": [{"size": 1, "offcut": "yes"}]})", true,
         "job.json: stock[0].offcut: must be true or false, not a string"},
        {R"({"stock": [{"size": 1, "name": 5}]})", false,
         "job.json: stock[0].name: muss ein Text sein, keine Zahl"},
        {R"({"remnant": null})", true, "job.json: remnant: must be a number, not null"},
        {R"({"text": ["a"]})", true, "job.json: text: must be a string, not an array"},
        {R"({"parts": {}})", true, "job.json: parts: must be an array, not an object"},
        {R"({"parts": [5]})", false, "job.json: parts[0]: muss ein Objekt sein, keine Zahl"},
        {R"({"stock": [{"size": {"mm": 1}}]})", true,
         "job.json: stock[0].size: must be a number, not an object"},
        {"[1]", true, "job.json: the file must hold a JSON object, not an array"},
        {"\"job\"", false, "job.json: die Datei muss ein JSON-Objekt enthalten, kein Text"},
        // Keys.
        {parts + R"({"size": 1, "cuont": 2}]})", true,
         "job.json: parts[0]: unknown key \"cuont\" (known: size, count, name, material, stock)"},
        {R"({"Stock": []})", false,
         "job.json: unbekannter Schlüssel \"Stock\" (bekannt: lossPerCut, trim, remnant, text, "
         "materials, stock, parts)"},
        // Materials and the stock a part may come from.
        {R"({"materials": [{"lossPerCut": 1}]})", true,
         "job.json: materials[0]: the key \"name\" is missing"},
        {R"({"materials": [{"name": "KVH", "trim": "-1"}]})", false,
         "job.json: materials[0].trim: \"-1\" ist negativ"},
        {R"({"materials": [{"name": "KVH", "count": 1}]})", true,
         "job.json: materials[0]: unknown key \"count\" (known: name, lossPerCut, trim, "
         "remnant)"},
        {R"({"materials": {"name": "KVH"}})", true,
         "job.json: materials: must be an array, not an object"},
        {parts + part + R"({"size": 1, "count": 1, "stock": ["6 m", 5]}]})", true,
         "job.json: parts[1].stock[1]: must be a string, not a number"},
        {parts + R"({"size": 1, "count": 1, "stock": "6 m"}]})", false,
         "job.json: parts[0].stock: muss eine Liste sein, kein Text"},
        {parts + R"({"size": 1, "count": 1, "stock": [["6 m"]]}]})", true,
         "job.json: parts[0].stock[0]: must be a string, not an array"},
        {R"({"stock": [{"size": 1, "material": ["KVH"]}]})", true,
         "job.json: stock[0].material: must be a string, not an array"},
        {parts + part + R"({"size": 1, "size": 2}]})", false,
         "job.json: parts[1]: der Schlüssel \"size\" kommt zweimal vor"},
        {parts + part + R"({"size": 1}]})", true,
         "job.json: parts[1]: the key \"count\" is missing"},
        {R"({"stock": [{"count": 1}], "parts": []})", true,
         "job.json: stock[0]: the key \"size\" is missing"},
        {R"({"parts": []})", false, "job.json: der Schlüssel \"stock\" fehlt"},
        {R"({"stock": []})", true, "job.json: the key \"parts\" is missing"},
    };
    for (const Case& c : cases) {
        try {
            readCutListJson(c.json, "job.json", c.english);
            // Reached only if the reader throws nothing. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "taken: " << c.json;
        } catch (const CutListFileError& error) {
            // One side is a std::string, so this compares the text and not the pointers. Only
            // CutListFileError is caught; an exception of another type fails the test.
            EXPECT_EQ(error.what(), c.message) << c.json;
        }
    }
}

// Where a value is wrong, as data: the list, the entry and the key a front end marks.
TEST(CutListJsonTest, ErrorsCarryTheirPlaceAsData) {
    struct Case {
        std::string json;
        CutListFilePlace place;
    };
    // Members that are not named keep their defaults, and the comparison covers those too. The
    // place goes no deeper than the key: the fault at parts[0].stock[1] is reported as entry 0,
    // field "stock". An unknown key sets no field, and a syntax error gives line and column
    // instead of list and entry.
    const std::vector<Case> cases = {
        {R"({"stock": [{"size": 1}, {"size": "x"}]})",
         {.file = "job.json", .list = "stock", .entry = 1, .field = "size"}},
        {R"({"stock": [], "parts": [{"size": 1, "count": 1, "stock": ["a", 2]}]})",
         {.file = "job.json", .list = "parts", .entry = 0, .field = "stock"}},
        {R"({"materials": [{"name": "a"}, {"name": "b", "remnant": "x"}]})",
         {.file = "job.json", .list = "materials", .entry = 1, .field = "remnant"}},
        {R"({"trim": "x"})", {.file = "job.json", .field = "trim"}},
        {R"({"stock": [{"size": 1, "colour": 2}]})",
         {.file = "job.json", .list = "stock", .entry = 0}},
        {"{\n \"stock\" []}", {.file = "job.json", .line = 2, .column = 10}},
    };
    for (const Case& c : cases) {
        try {
            readCutListJson(c.json, "job.json", true);
            ADD_FAILURE() << "taken: " << c.json;
        } catch (const CutListFileError& error) {
            EXPECT_EQ(error.place(), c.place) << c.json << "\n" << error.what();
        }
    }
}

// Nothing deeper than the job's own levels is ever opened, whatever the depth of the brackets.
TEST(CutListJsonTest, RefusesDeepNestingAtItsFirstBracket) {
    // Parentheses choose the constructor that repeats a character; braces would be read as a list
    // of characters.
    const std::string brackets(100'000, '[');
    struct Case {
        std::string json;
        std::string message;
    };
    // The brackets stand in for the job itself, for a number and for a part. They are never
    // closed, so a reader that went down into them would run to the end of the text or exhaust the
    // stack. The message about the type shows that it stopped at the first one.
    const std::vector<Case> cases = {
        {brackets, "deep.json: the file must hold a JSON object, not an array"},
        {R"({"stock": [{"size": )" + brackets,
         "deep.json: stock[0].size: must be a number, not an array"},
        {R"({"parts": [)" + brackets, "deep.json: parts[0]: must be an object, not an array"},
    };
    for (const Case& c : cases) {
        try {
            readCutListJson(c.json, "deep.json", true);
            // Prints the expected message instead of the text, which is 100,000 characters long.
            ADD_FAILURE() << "taken: " << c.message;
        } catch (const CutListFileError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(CutListJsonTest, TakesSixteenMegabytesAndNoByteMore) {
    std::string json = R"({"stock": [], "parts": []})";
    // Blanks after the job are allowed, so padding brings the text to exactly 16,777,216 bytes
    // without changing what it says.
    json.resize(16 * 1024 * 1024, ' ');
    EXPECT_EQ(readCutListJson(json, "big.json", true), CutList{});
    // One blank more is enough: the limit counts the bytes of the whole text, not just those of
    // the job.
    json += ' ';
    try {
        readCutListJson(json, "big.json", false);
        ADD_FAILURE() << "taken";
    } catch (const CutListFileError& error) {
        // Both sides are C strings here, so EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(error.what(), "big.json: die Datei ist größer als 16 MB");
    }
}

TEST(CutListJsonTest, WritesTheDocumentsOfTheCutListsFolder) {
    const std::vector<std::pair<std::string, CutList>> documents = {
        {"written/roof.json", roof()},
        {"written/minimal.json", minimal()},
        {"written/limits.json", limits()},
        {"written/materials.json", materials()},
    };
    for (const auto& [file, cutList] : documents) {
        const std::string written = cutListJson(cutList);
        // Compared byte for byte, so key order, indentation and number format are fixed as well. A
        // deliberate change to the writer's output needs the kept documents changed with it.
        EXPECT_EQ(written, cutListFile(file)) << file;
        const CutList read = readCutListJson(written, file, true);
        EXPECT_EQ(read, cutList) << file;
        // Writing the list again catches a loss that the comparison above would miss, such as a
        // written member that operator== leaves out.
        EXPECT_EQ(cutListJson(read), written) << file;
    }
}

// The folder's other documents: what the reader takes beyond what the writer writes, and what
// it refuses; the schema test holds them against docs/cut-list.schema.json the same way.
TEST(CutListJsonTest, TakesTheAcceptedAndRefusesTheRefusedDocuments) {
    const std::filesystem::path folder(SPALTWERK_CUT_LISTS_DIR);
    int accepted = 0;
    // Every entry in the folder is a case, so a document is added by placing it there. A missing
    // folder makes the iterator throw, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "accepted")) {
        const std::string name = "accepted/" + entry.path().filename().string();
        EXPECT_NO_THROW(readCutListJson(cutListFile(name), name, true)) << name;
        ++accepted;
    }
    int refused = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "refused")) {
        const std::string name = "refused/" + entry.path().filename().string();
        EXPECT_THROW(readCutListJson(cutListFile(name), name, true), CutListFileError) << name;
        ++refused;
    }
    // With an empty folder the loop would check nothing and pass, so at least one document of each
    // kind is required.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(CutListJsonTest, AcceptedDocumentReadsExactly) {
    // The folder test above asks only that accepted documents do not throw; here the values of one
    // are fixed too. The empty braces expect a remnant that is not set, in contrast to the zero
    // trim before them.
    const CutList expected{{{mm(6000'000), 4, mm(12'990), "6 m", false}},
                           {{mm(1234'567), 8, "Latte"}, {mm(1500'000), 1000, ""}},
                           mm(2'500),
                           mm(0),
                           {},
                           ""};
    EXPECT_EQ(readCutListJson(cutListFile("accepted/strings_and_exponents.json"), "", true),
              expected);
}

TEST(CutListJsonTest, WritesBytesThatAreNoUtf8AsReplacementCharacters) {
    CutList cutList = minimal();
    // The byte FF occurs nowhere in valid UTF-8. The literal is split because b is a hex digit and
    // would otherwise join the escape.
    cutList.text =
        "a\xFF"
        "b";
    const std::string written = cutListJson(cutList);
    // EF BF BD is U+FFFD, the replacement character. The bad byte is lost, but the document stays
    // valid UTF-8, which the reader insists on.
    EXPECT_NE(written.find("\"text\": \"a\xEF\xBF\xBD"
                           "b\""),
              std::string::npos)
        << written;
    EXPECT_EQ(readCutListJson(written, "", true).text,
              "a\xEF\xBF\xBD"
              "b");
}

// A cut list made elsewhere may hold what no file may: the writer writes it as it is, and the
// reader says what is wrong with it.
TEST(CutListJsonTest, WritesNegativeValuesThatTheReaderRefuses) {
    CutList cutList = minimal();
    cutList.lossPerCut = mm(-1'500);
    // The smallest 64-bit value has no positive counterpart, so a writer that negates it to print
    // the digits would overflow. Its last three digits are the decimal places:
    // -9223372036854775.808.
    cutList.trim = mm(std::numeric_limits<std::int64_t>::min());
    cutList.parts[0].count = -2;
    const std::string written = cutListJson(cutList);
    // The comma in the pattern marks the end of the number, so -1.500 would not match.
    EXPECT_NE(written.find("\"lossPerCut\": -1.5,"), std::string::npos) << written;
    EXPECT_NE(written.find("\"trim\": -9223372036854775.808,"), std::string::npos) << written;
    EXPECT_NE(written.find("\"count\": -2"), std::string::npos) << written;
    try {
        readCutListJson(written, "elsewhere.json", true);
        ADD_FAILURE() << "taken";
    } catch (const CutListFileError& error) {
        // Three values are negative, but the reader throws at one of them and the message names
        // only the loss per cut.
        EXPECT_STREQ(error.what(), "elsewhere.json: lossPerCut: -1.5 is negative");
    }
}

TEST(CutListJsonTest, TellsAJobFromATableByItsFirstByte) {
    struct Case {
        std::string content;
        bool json;
    };
    // A byte order mark and blanks are skipped, then only an opening brace counts. Nothing is
    // parsed: the unfinished {"stock" is taken for a job, while [{}] is not, although it is valid
    // JSON. Text that ends before any such byte is no job either.
    const std::vector<Case> cases = {
        {"{}", true},
        {" \t\r\n{\"stock\"", true},
        {"\xEF\xBB\xBF{", true},
        {"\xEF\xBB\xBF \n{", true},
        {"length,count\n", false},
        {"[{}]", false},
        {"", false},
        {"\xEF\xBB\xBF", false},
        {"x{", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looksLikeJson(c.content), c.json) << c.content;
    }
}

}  // namespace
}  // namespace spaltwerk::formats
