/*
 * Reads a parts or a stock table from CSV text into the engine's types. readTable does the common
 * work: it checks the size, finds the header line and its separator, reads the header, and then
 * hands each further record as a CsvRow to a small function that builds one part or stock type.
 * The first wrong cell ends the whole reading with an exception, so a caller gets either the
 * complete list or none.
 */
#include <spaltwerk/formats/cut_list_csv.h>

#include <array>

#include <nlohmann/json.hpp>

#include "cut_list_csv_header.h"
#include "cut_list_csv_records.h"
#include "cut_list_messages.h"
#include "cut_list_values.h"

namespace spaltwerk::formats {

namespace {

constexpr std::array<CsvColumn, 3> kPartColumns{CsvColumn::Length, CsvColumn::Count,
                                                CsvColumn::Name};
// Columns the header must name. The row functions below ask for the same ones as required, so both
// places have to change together.
constexpr std::array<CsvColumn, 2> kPartRequired{CsvColumn::Length, CsvColumn::Count};
constexpr std::array<CsvColumn, 5> kStockColumns{
    CsvColumn::Length, CsvColumn::Count, CsvColumn::Cost, CsvColumn::Name, CsvColumn::Offcut};
// A stock table needs only the length; a missing count stays unset and does not become 0.
constexpr std::array<CsvColumn, 1> kStockRequired{CsvColumn::Length};

// Any byte sequence that is not UTF-8 makes dump throw a type_error, which is the whole test; the
// written text is thrown away.
bool isUtf8(const std::string& text) {
    try {
        // nlohmann's strict writer checks the UTF-8 of what it writes.
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// One data row of a table, read cell by cell and refused where a cell is wrong.
class CsvRow {
  public:
    // Keeps references to header and record and copies neither, so a row must not outlive them.
    // readTable builds it as a temporary within one turn of its loop.
    CsvRow(const CsvHeader& header, const CsvRecord& record, char separator,
           std::string_view fileName, bool english)
        : header_(header),
          record_(record),
          separator_(separator),
          fileName_(fileName),
          english_(english) {}

    // Gives no value only for an empty cell that is not required. With required set, the result
    // can be dereferenced, since an empty or wrong cell has already thrown.
    std::optional<engine::Decimal> decimal(CsvColumn column, bool required) const {
        const std::string_view text = cell(column, required);
        if (text.empty()) {
            return std::nullopt;
        }
        // The false turns exponents off: they belong to JSON numbers, not to table cells.
        const ValueRead<engine::Decimal> read = readDecimalValue(text, pointOf(text), false);
        if (!read.value) {
            refuseCell(column, valueProblemText(quotedText(text), read.problem, english_));
        }
        return read.value;
    }

    std::optional<std::int64_t> count(bool required) const {
        const std::string_view text = cell(CsvColumn::Count, required);
        if (text.empty()) {
            return std::nullopt;
        }
        const ValueRead<std::int64_t> read = readCount(text, pointOf(text), false);
        if (!read.value) {
            refuseCell(CsvColumn::Count,
                       valueProblemText(quotedText(text), read.problem, english_));
        }
        return read.value;
    }

    // The name is the one free text taken from a row, so its encoding is checked here. A table
    // without the column, or an empty cell, gives an empty name.
    std::string name() const {
        std::string text(cell(CsvColumn::Name, false));
        if (!isUtf8(text)) {
            refuseCell(CsvColumn::Name, english_ ? "the name is not UTF-8 text; save the file as "
                                                   "UTF-8"
                                                 : "die Bezeichnung ist kein UTF-8-Text; bitte "
                                                   "die Datei als UTF-8 speichern");
        }
        return text;
    }

    // Takes English and German words in any case, so "JA" and "Yes" both count. An empty cell or a
    // missing column means no; anything not listed is refused instead of being read as no.
    bool offcut() const {
        const std::string_view text = cell(CsvColumn::Offcut, false);
        std::string lower;
        for (const char c : text) {
            // Only A to Z are lowered, which is enough for the words compared below and leaves the
            // bytes of other characters as they are.
            lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        for (const std::string_view yes : {"yes", "true", "1", "ja", "x"}) {
            if (lower == yes) {
                return true;
            }
        }
        for (const std::string_view no : {"", "no", "false", "0", "nein"}) {
            if (lower == no) {
                return false;
            }
        }
        // Quotes the cell as written, not its lowered copy. refuseCell does not return, so the
        // function needs no return value here.
        refuseCell(CsvColumn::Offcut, quotedText(text) + (english_ ? " is neither yes nor no"
                                                                   : " ist weder ja noch nein"));
    }

  private:
    // The cell of a column, empty where the table or the row has none; a required one must
    // hold something.
    std::string_view cell(CsvColumn column, bool required) const {
        // The header gives a position, but a row may have fewer cells than the header; the size
        // test makes such a row's missing cells empty instead of reading past its end.
        const std::optional<std::size_t> index = header_.cell(column);
        const std::string_view text = index && *index < record_.cells.size()
                                          ? std::string_view(record_.cells[*index])
                                          : std::string_view{};
        if (required && text.empty()) {
            refuseCell(column,
                       csvColumnWords(column, english_) + (english_ ? " is missing" : " fehlt"));
        }
        return text;
    }

    // Where the separator is no comma, a decimal comma is as good as a point.
    char pointOf(std::string_view text) const {
        // With ';' as separator "12,5" is read with a decimal comma and "12.5" with a point. With
        // ',' as separator a quoted "12,5" is still read with a point, because its comma is no
        // decimal sign there.
        return separator_ != ',' && text.find(',') != std::string_view::npos ? ',' : '.';
    }

    [[noreturn]] void refuseCell(CsvColumn column, const std::string& problem) const {
        // Cells are counted from 0 in the header and from 1 in the message, so index 2 is shown as
        // column 3. A column the header lacks would be shown as column 1.
        const std::size_t cell = header_.cell(column).value_or(0) + 1;
        refuse(fileName_, csvCellPlace(&header_, record_.line, cell, english_), problem);
    }

    const CsvHeader& header_;
    const CsvRecord& record_;
    char separator_;
    std::string_view fileName_;
    bool english_;
};

// Reads the header and every row through makeType, wording a broken quote with its place.
template <typename Type, typename MakeType>
std::vector<Type> readTable(std::string_view content, std::string_view fileName, bool english,
                            std::span<const CsvColumn> taken, std::span<const CsvColumn> required,
                            MakeType makeType) {
    refuseTooLargeFile(content, fileName, english);
    // Otherwise the mark would stand in front of the first title.
    content = withoutByteOrderMark(content);
    // Found before the reader is built, because the separator is needed both to split the records
    // and to choose the decimal sign in each row.
    const CsvHeaderLine headerLine = findCsvHeaderLine(content);
    CsvRecordReader reader(content, headerLine);
    // Declared outside the try block so that the handler below can tell whether the header had
    // been read when a quote turned out broken.
    std::optional<CsvHeader> header;
    std::vector<Type> types;
    try {
        // The reader's first record is the header; the loop below goes on from the one after it.
        const std::optional<CsvRecord> headerRecord = reader.next();
        if (!headerRecord) {
            refuse(fileName, {},
                   english ? "the file holds no header row" : "die Datei enthält keine Kopfzeile");
        }
        header = readCsvHeader(*headerRecord, taken, required, fileName, english);
        // An empty result marks the end of the table. The record lives for one turn of the loop,
        // as long as the row that refers to it.
        while (const std::optional<CsvRecord> record = reader.next()) {
            types.push_back(
                makeType(CsvRow(*header, *record, headerLine.separator, fileName, english)));
        }
    } catch (const CsvSyntaxError& error) {
        const bool unclosed = error.problem == CsvSyntaxError::Problem::UnclosedQuote;
        // A broken quote in the header row itself has no titles yet, so a null header is passed
        // and the place is told without one.
        refuse(fileName, csvCellPlace(header ? &*header : nullptr, error.line, error.cell, english),
               english ? (unclosed ? "a quote is not closed" : "text after the closing quote")
                       : (unclosed ? "ein Anführungszeichen wird nicht geschlossen"
                                   : "Text nach dem schließenden Anführungszeichen"));
    }
    return types;
}

}  // namespace

// Both dereferences rest on the true passed with them. Braces evaluate from left to right, so a
// row with several wrong cells is refused for its length first, then its count, then its name.
std::vector<engine::PartType> readPartsCsv(std::string_view content, std::string_view fileName,
                                           bool english) {
    return readTable<engine::PartType>(
        content, fileName, english, kPartColumns, kPartRequired, [](const CsvRow& row) {
            return engine::PartType{*row.decimal(CsvColumn::Length, true), *row.count(true),
                                    row.name()};
        });
}

// The values fill StockType by position, so their order must follow its fields: size, count,
// price, name, offcut. Count and cost are passed on as optionals, and an empty cell leaves them
// unset.
std::vector<engine::StockType> readStockCsv(std::string_view content, std::string_view fileName,
                                            bool english) {
    return readTable<engine::StockType>(
        content, fileName, english, kStockColumns, kStockRequired, [](const CsvRow& row) {
            return engine::StockType{*row.decimal(CsvColumn::Length, true), row.count(false),
                                     row.decimal(CsvColumn::Cost, false), row.name(), row.offcut()};
        });
}

}  // namespace spaltwerk::formats
