/*
 * Turns a cut list's part types and stock types into two separate CSV tables, each a fixed header
 * line followed by one line per type in list order.
 */
#include <spaltwerk/formats/cut_list_csv.h>

#include "cut_list_values.h"

namespace spaltwerk::formats {


std::string partsCsv(const std::vector<engine::PartType>& parts) {
    std::string table = "length,count,name\n";
    for (const engine::PartType& part : parts) {
        table += decimalText(part.size) + ',' + std::to_string(part.count) + ',' +
                 csvCell(part.name) + '\n';
    }
    return table;
}

std::string stockCsv(const std::vector<engine::StockType>& stock) {
    std::string table = "length,count,cost,name,offcut\n";
    for (const engine::StockType& type : stock) {
        // An absent count or price leaves its cell empty, which keeps it distinct from a stated 0.
        table += decimalText(type.size) + ',' +
                 (type.count ? std::to_string(*type.count) : std::string{}) + ',' +
                 (type.price ? decimalText(*type.price) : std::string{}) + ',' +
                 csvCell(type.name) + ',' + (type.offcut ? "yes" : "no") + '\n';
    }
    return table;
}

}  // namespace spaltwerk::formats
