#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/formats/cut_list_file_error.h>

namespace spaltwerk::formats {

// What a table's reader tells besides its rows: the columns it passed over (by their titles)
// and whether it read the file as Windows-1252, which it does where the file is no UTF-8 (a
// German spreadsheet's "CSV" by default).
struct TableNotes {
    std::vector<std::string> ignoredColumns;
    bool windows1252 = false;

    bool operator==(const TableNotes&) const = default;
};

template <typename Row>
struct TableRead {
    std::vector<Row> rows;
    TableNotes notes;
};

// Part and stock lists as tables exported by spreadsheets and drawing programs: a header row
// naming the columns in English or German, in any order (length, count, name and material; for
// stock also cost and offcut; for parts also the stock types they may be cut from, by name,
// separated by "|"), columns it does not know passed over and named in the notes; comma,
// semicolon or tab as separator, found in the header row; quoted cells; a decimal comma where
// the separator is not a comma. Throws CutListFileError with a message in English or German
// naming fileName, the line and the column, and the place as data (list "parts" or "stock").
TableRead<engine::PartType> readPartsCsv(std::string_view content, std::string_view fileName,
                                         bool english);
// A stock type without a count (no such column, or an empty cell) is unlimited.
TableRead<engine::StockType> readStockCsv(std::string_view content, std::string_view fileName,
                                          bool english);

// The notes as lines for the user, none where there is nothing to tell: "parts.csv: columns
// passed over: Pos., Farbe", "parts.csv: read as Windows-1252, not being UTF-8".
std::vector<std::string> tableNoteLines(const TableNotes& notes, std::string_view fileName,
                                        bool english);

// The lists as such tables: comma separated, a point before decimal places, the header
// "length,count,name" or "length,count,cost,name,offcut", with "material" where a type has one
// and for parts "stock" where one names some; quotes only where a cell needs them, one line a
// type ending in LF. What the readers take, they give back unchanged.
std::string partsCsv(const std::vector<engine::PartType>& parts);
std::string stockCsv(const std::vector<engine::StockType>& stock);

}  // namespace spaltwerk::formats
