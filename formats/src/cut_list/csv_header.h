#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/formats/cut_list_file_error.h>

#include "cut_list/csv_records.h"

namespace spaltwerk::formats {

// The columns a part or stock table may have: Stock, a part's stock types by name.
enum class CsvColumn { Length, Count, Name, Cost, Offcut, Material, Stock, Origin, Added };
inline constexpr std::size_t kCsvColumnCount = 9;

// A table's header row: the cell of each column it names, every cell's title as written, and
// the titles of the columns it does not take, which the reader passes over.
struct CsvHeader {
    std::array<std::optional<std::size_t>, kCsvColumnCount> cellOf;
    std::vector<std::string> titles;
    std::vector<std::string> ignored;
    std::size_t line = 1;

    std::optional<std::size_t> cell(CsvColumn column) const {
        return cellOf[static_cast<std::size_t>(column)];
    }
};

// Finds the columns a list takes by their titles, in English or German, any case, and passes
// over every other cell. Throws CutListFileError (at place, with its line) where two cells name
// one column or a required one is missing.
CsvHeader readCsvHeader(const CsvRecord& record, std::span<const CsvColumn> taken,
                        std::span<const CsvColumn> required, const CutListFilePlace& place,
                        bool english);

// "line 7, column 1 (Länge)": the column's title where the header has one.
std::string csvCellPlace(const CsvHeader* header, std::size_t line, std::size_t cell, bool english);

// "the length", "die Länge": a column's value as a message names it.
std::string csvColumnWords(CsvColumn column, bool english);

// The column's value as the JSON job names it: "size", "count", "name", ...
std::string_view csvColumnField(CsvColumn column);

}  // namespace spaltwerk::formats
