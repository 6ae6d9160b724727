#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/cut_list.h>

namespace spaltwerk::formats {

// What a rack of offcuts becomes, after a plan's text: a heading with the rack's file and how
// many offcuts it holds, in English or German, then its table as the stock list's writer writes
// it (stockCsv), which --rack and --stock read back.
std::string rackText(const std::vector<engine::StockType>& rack, std::string_view fileName,
                     bool english);

}  // namespace spaltwerk::formats
