/*
 * Reads part and stock tables into engine types, with one shared path for both. readTable checks
 * the size, drops the byte order mark, brings the text to UTF-8, finds the separator and reads the
 * header; it then hands each record as a CsvRow to a small function that builds the part or stock
 * type. CsvRow converts cells on demand and throws at the first wrong one, with its place both in
 * words and as data. The order matters: the header must be read before the rows, and the decoded
 * text must outlive the record reader.
 */
#include <spaltwerk/formats/cut_list_csv.h>

#include <array>

#include <nlohmann/json.hpp>

#include "cut_list/csv_header.h"
#include "cut_list/csv_records.h"
#include "cut_list/messages.h"
#include "cut_list/values.h"

namespace spaltwerk::formats {

namespace {

// Which columns each list takes; a known title outside its list is passed over and noted. The
// required ones must be in the header and are also asked for as required when a row is built.
constexpr std::array<CsvColumn, 5> kPartColumns{CsvColumn::Length, CsvColumn::Count,
                                                CsvColumn::Name, CsvColumn::Material,
                                                CsvColumn::Stock};
constexpr std::array<CsvColumn, 2> kPartRequired{CsvColumn::Length, CsvColumn::Count};
constexpr std::array<CsvColumn, 8> kStockColumns{
    CsvColumn::Length, CsvColumn::Count,    CsvColumn::Cost,   CsvColumn::Name,
    CsvColumn::Offcut, CsvColumn::Material, CsvColumn::Origin, CsvColumn::Added};
// Between a part's stock names in one cell.
constexpr char kNameSeparator = '|';
// Only the length is required: without a count column the count stays empty, which means unlimited
// stock.
constexpr std::array<CsvColumn, 1> kStockRequired{CsvColumn::Length};

// The written JSON is thrown away; only whether dump throws matters. Plain ASCII passes as UTF-8,
// so such a file is not noted as Windows-1252.
bool isUtf8(std::string_view text) {
    try {
        // nlohmann's strict writer checks the UTF-8 of what it writes.
        static_cast<void>(nlohmann::json(std::string(text)).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Windows-1252 as UTF-8: its bytes 0x80 to 0x9F by their table, the others as Latin-1. The five
// bytes it leaves undefined stand for the same code points, as the Windows converters do.
std::string fromWindows1252(std::string_view text) {
    static constexpr std::array<char16_t, 32> k80To9F{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string utf8;
    // An estimate that leaves room for some bytes growing to two or three; the string still grows
    // by itself where that is too little.
    utf8.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        // char may be signed, and a byte from 0x80 up would then be negative, missing the range
        // test and the table index below.
        const auto byte = static_cast<unsigned char>(c);
        const char32_t point = byte >= 0x80 && byte <= 0x9F ? k80To9F[byte - 0x80] : byte;
        if (point < 0x80) {
            utf8 += static_cast<char>(point);
        } else if (point < 0x800) {
            // Two bytes: ä is 0xE4, whose upper bits give 0xC3 and whose lower six give 0xA4.
            utf8 += static_cast<char>(0xC0 | (point >> 6));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            // Three bytes are the most needed, as no entry of the table goes beyond 0xFFFF. Byte
            // 0x80 maps to 0x20AC and becomes 0xE2 0x82 0xAC.
            utf8 += static_cast<char>(0xE0 | (point >> 12));
            utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return utf8;
}

// The text without blanks around it.
std::string_view trimmed(std::string_view text) {
    // Once a first character other than a blank or tab is found, the search from the end must find
    // one too, so only this result needs the check. The result is a view into the given text.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One data row of a table, read cell by cell and refused where a cell is wrong.
class CsvRow {
  public:
    CsvRow(const CsvHeader& header, const CsvRecord& record, std::size_t entry, char separator,
           const CutListFilePlace& table, bool english)
        : header_(header),
          record_(record),
          entry_(entry),
          separator_(separator),
          table_(table),
          english_(english) {}

    // Gives nothing only for an empty cell that is not required; a required empty cell and an
    // unreadable number throw. With required set, the caller may therefore use the result without
    // testing it.
    std::optional<engine::Decimal> decimal(CsvColumn column, bool required) const {
        const std::string_view text = cell(column, required);
        if (text.empty()) {
            return std::nullopt;
        }
        const ValueRead<engine::Decimal> read = readDecimalValue(text, pointOf(text), false);
        if (!read.value) {
            refuseCell(column, valueProblemText(quotedText(text), read.problem, english_));
        }
        return read.value;
    }

    // The same contract as decimal: with required set the result holds a value, without it an
    // empty cell gives none.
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

    // A name or a material: the file is UTF-8 throughout, or was read as Windows-1252.
    std::string text(CsvColumn column) const { return std::string(cell(column, false)); }

    // Blanks around a name and empty names are dropped, while a repeated name is kept: "A | B||"
    // gives "A" and "B".
    std::vector<std::string> stockNames() const {
        std::vector<std::string> names;
        std::string_view text = cell(CsvColumn::Stock, false);
        while (!text.empty()) {
            // Without a further separator the name runs to the end of the text. The step below is
            // capped in the same way: at the last name, end + 1 would lie one past the text, which
            // remove_prefix must not be given.
            const std::size_t end = std::min(text.find(kNameSeparator), text.size());
            if (const std::string_view name = trimmed(text.substr(0, end)); !name.empty()) {
                names.emplace_back(name);
            }
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        return names;
    }

    // Takes a few English and German words in any case, so "Ja" and "X" both count as yes. Other
    // words are refused instead of being taken for no, so a typing error does not silently turn an
    // offcut into ordinary stock.
    bool offcut() const {
        const std::string_view text = cell(CsvColumn::Offcut, false);
        std::string lower;
        for (const char c : text) {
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
        refuseCell(CsvColumn::Offcut, quotedText(text) + (english_ ? " is neither yes nor no"
                                                                   : " ist weder ja noch nein"));
    }

  private:
    // The cell of a column, empty where the table or the row has none; a required one must
    // hold something.
    std::string_view cell(CsvColumn column, bool required) const {
        // A row may have fewer cells than the header, so the index is checked against this row; a
        // cell beyond its end counts as empty. The view returned points into the record.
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
        // Decided for each cell, so one semicolon table may hold both "1234,5" and "1234.5". In a
        // comma separated table the point is used throughout, even for a quoted cell that contains
        // a comma.
        return separator_ != ',' && text.find(',') != std::string_view::npos ? ',' : '.';
    }

    // Adds the row's line, cell, entry and JSON key to a copy of the table's place. Being
    // noreturn, it lets offcut end without a return value after its last refusal.
    [[noreturn]] void refuseCell(CsvColumn column, const std::string& problem) const {
        const std::size_t cell = header_.cell(column).value_or(0) + 1;
        CutListFilePlace place = table_;
        place.line = record_.line;
        place.column = cell;
        place.entry = entry_;
        place.field = csvColumnField(column);
        refuse(place, csvCellPlace(&header_, record_.line, cell, english_), problem);
    }

    // The header, record and table place are held by reference, so a CsvRow must not outlive them;
    // readTable creates one for each record and uses it up within the same statement.
    const CsvHeader& header_;
    const CsvRecord& record_;
    std::size_t entry_;
    char separator_;
    const CutListFilePlace& table_;
    bool english_;
};

// Reads the header and every row through makeType, wording a broken quote with its place.
template <typename Type, typename MakeType>
TableRead<Type> readTable(std::string_view content, std::string_view fileName,
                          std::string_view list, bool english, std::span<const CsvColumn> taken,
                          std::span<const CsvColumn> required, MakeType makeType) {
    // The part of the place that all problems of this table share: file and list. Each refusal
    // copies it and fills in what it knows further.
    const CutListFilePlace table{.file = std::string(fileName), .list = std::string(list)};
    refuseTooLargeFile(content, fileName, english);
    // Must come before the header is read: the mark's bytes would otherwise stick to the first
    // title, and "Länge" would not be recognized.
    content = withoutByteOrderMark(content);
    TableRead<Type> read;
    // Declared outside the branch because content becomes a view of it and is read until the last
    // row.
    std::string decoded;
    if (!isUtf8(content)) {
        decoded = fromWindows1252(content);
        content = decoded;
        read.notes.windows1252 = true;
    }
    const CsvHeaderLine headerLine = findCsvHeaderLine(content);
    CsvRecordReader reader(content, headerLine);
    // Stays empty until the header row has been read, which tells the handler below whether there
    // are titles to name in its message.
    std::optional<CsvHeader> header;
    try {
        const std::optional<CsvRecord> headerRecord = reader.next();
        // This refusal and those of the header and the cells are CutListFileError, which the
        // handler below does not catch, so they leave with the place they were given.
        if (!headerRecord) {
            refuse(table, {},
                   english ? "the file holds no header row" : "die Datei enthält keine Kopfzeile");
        }
        header = readCsvHeader(*headerRecord, taken, required, table, english);
        read.notes.ignoredColumns = header->ignored;
        while (const std::optional<CsvRecord> record = reader.next()) {
            // The number of rows so far is this row's entry, counted from 0: it is taken before
            // the new row is added. A refused row ends the reading, so no partial list is
            // returned.
            read.rows.push_back(makeType(CsvRow(*header, *record, read.rows.size(),
                                                headerLine.separator, table, english)));
        }
    } catch (const CsvSyntaxError& error) {
        // The record reader knows only line and cell, so a broken quote gets its file, list and
        // wording here, without an entry or field.
        const bool unclosed = error.problem == CsvSyntaxError::Problem::UnclosedQuote;
        CutListFilePlace place = table;
        place.line = error.line;
        place.column = error.cell;
        refuse(place, csvCellPlace(header ? &*header : nullptr, error.line, error.cell, english),
               english ? (unclosed ? "a quote is not closed" : "text after the closing quote")
                       : (unclosed ? "ein Anführungszeichen wird nicht geschlossen"
                                   : "Text nach dem schließenden Anführungszeichen"));
    }
    return read;
}

}  // namespace

TableRead<engine::PartType> readPartsCsv(std::string_view content, std::string_view fileName,
                                         bool english) {
    return readTable<engine::PartType>(
        content, fileName, "parts", english, kPartColumns, kPartRequired, [](const CsvRow& row) {
            // A braced list is evaluated from left to right, so a row with both a wrong length and
            // a wrong count is refused for its length. Both are asked for as required and
            // therefore hold a value here.
            return engine::PartType{*row.decimal(CsvColumn::Length, true), *row.count(true),
                                    row.text(CsvColumn::Name), row.text(CsvColumn::Material),
                                    row.stockNames()};
        });
}

TableRead<engine::StockType> readStockCsv(std::string_view content, std::string_view fileName,
                                          bool english) {
    return readTable<engine::StockType>(
        content, fileName, "stock", english, kStockColumns, kStockRequired, [](const CsvRow& row) {
            // The values follow the order of StockType's members. Count and cost are passed on as
            // optional values, so an empty cell stays distinct from a zero.
            return engine::StockType{*row.decimal(CsvColumn::Length, true),
                                     row.count(false),
                                     row.decimal(CsvColumn::Cost, false),
                                     row.text(CsvColumn::Name),
                                     row.offcut(),
                                     row.text(CsvColumn::Material),
                                     row.text(CsvColumn::Origin),
                                     row.text(CsvColumn::Added)};
        });
}

std::vector<std::string> tableNoteLines(const TableNotes& notes, std::string_view fileName,
                                        bool english) {
    std::vector<std::string> lines;
    // Without a file name the lines start directly with the note, not with a lone colon.
    const std::string file = fileName.empty() ? std::string() : std::string(fileName) + ": ";
    if (notes.windows1252) {
        lines.push_back(file + (english ? "read as Windows-1252, not being UTF-8"
                                        : "als Windows-1252 gelesen, da kein UTF-8"));
    }
    if (!notes.ignoredColumns.empty()) {
        // The titles still being empty marks the first one, so the comma comes only between
        // titles: "Pos., Farbe".
        std::string titles;
        for (const std::string& title : notes.ignoredColumns) {
            titles += (titles.empty() ? "" : ", ") + shownText(title);
        }
        lines.push_back(file + (english ? "columns passed over: " : "übergangene Spalten: ") +
                        titles);
    }
    return lines;
}

}  // namespace spaltwerk::formats
