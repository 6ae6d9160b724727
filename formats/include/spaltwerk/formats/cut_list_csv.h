#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/formats/cut_list_file_error.h>

namespace spaltwerk::formats {

// Part and stock lists as tables exported by spreadsheets and drawing programs: a header row
// naming the columns in English or German, in any order (length, count and name; for stock also
// cost and offcut), columns it does not know ignored; comma, semicolon or tab as separator, found
// in the header row; quoted cells; a decimal comma where the separator is not a comma. Throws
// CutListFileError with a message in English or German naming fileName, the line and the column.
std::vector<engine::PartType> readPartsCsv(std::string_view content, std::string_view fileName,
                                           bool english);
// A stock type without a count (no such column, or an empty cell) is unlimited.
std::vector<engine::StockType> readStockCsv(std::string_view content, std::string_view fileName,
                                            bool english);

// The lists as such tables: comma separated, a point before decimal places, the header
// "length,count,name" or "length,count,cost,name,offcut", quotes only where a cell needs them,
// one line a type ending in LF. What the readers take, they give back unchanged.
std::string partsCsv(const std::vector<engine::PartType>& parts);
std::string stockCsv(const std::vector<engine::StockType>& stock);

}  // namespace spaltwerk::formats
