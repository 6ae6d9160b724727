#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cut_list_csv_records.h"

namespace spaltwerk::formats {

// The columns a part or stock table may have.
enum class CsvColumn { Length, Count, Name, Cost, Offcut };
inline constexpr std::size_t kCsvColumnCount = 5;

// A table's header row: the cell of each column it names, and every cell's title as written.
struct CsvHeader {
    std::array<std::optional<std::size_t>, kCsvColumnCount> cellOf;
    std::vector<std::string> titles;
    std::size_t line = 1;

    std::optional<std::size_t> cell(CsvColumn column) const {
        return cellOf[static_cast<std::size_t>(column)];
    }
};

// Finds the columns a list takes by their titles, in English or German, any case, and ignores
// every other cell. Throws CutListFileError where two cells name one column or a required one
// is missing.
CsvHeader readCsvHeader(const CsvRecord& record, std::span<const CsvColumn> taken,
                        std::span<const CsvColumn> required, std::string_view fileName,
                        bool english);

// "line 7, column 1 (Länge)": the column's title where the header has one.
std::string csvCellPlace(const CsvHeader* header, std::size_t line, std::size_t cell, bool english);

// "the length", "die Länge": a column's value as a message names it.
std::string csvColumnWords(CsvColumn column, bool english);

}  // namespace spaltwerk::formats
