/*
 * Writes part types and stock types as comma-separated tables, one header line and then one row
 * per type. Each table function first looks through its whole list to see which optional columns
 * are needed, then builds the header and the rows from the same flags. That keeps the rows in step
 * with the header, and an empty list gives the header alone.
 */
#include <spaltwerk/formats/cut_list_csv.h>

#include <algorithm>

#include "cut_list/values.h"

namespace spaltwerk::formats {

namespace {

template <typename Type>
bool anyMaterial(const std::vector<Type>& types) {
    return std::any_of(types.begin(), types.end(),
                       [](const Type& type) { return !type.material.empty(); });
}

// A part's stock names in one cell, as the reader splits them.
std::string stockNamesCell(const std::vector<std::string>& names) {
    std::string cell;
    for (const std::string& name : names) {
        cell += (cell.empty() ? "" : "|") + name;
    }
    // csvCell gets the joined text, not the single names, so A and B share the one cell A|B.
    return csvCell(cell);
}

}  // namespace

std::string partsCsv(const std::vector<engine::PartType>& parts) {
    const bool materials = anyMaterial(parts);
    const bool stock = std::any_of(parts.begin(), parts.end(),
                                   [](const engine::PartType& part) { return !part.stock.empty(); });
    std::string table = "length,count,name";
    table += materials ? ",material" : "";
    table += stock ? ",stock\n" : "\n";
    for (const engine::PartType& part : parts) {
        table += decimalText(part.size) + ',' + std::to_string(part.count) + ',' +
                 csvCell(part.name);
        // The order must match the header's, material before stock. Without materials, stock moves
        // up to the fourth column.
        if (materials) {
            table += ',' + csvCell(part.material);
        }
        if (stock) {
            table += ',' + stockNamesCell(part.stock);
        }
        table += '\n';
    }
    return table;
}

std::string stockCsv(const std::vector<engine::StockType>& stock) {
    const bool materials = anyMaterial(stock);
    // A rack's offcuts say where they came from and when.
    const bool kept = std::any_of(stock.begin(), stock.end(), [](const engine::StockType& type) {
        return !type.origin.empty() || !type.added.empty();
    });
    std::string table = "length,count,cost,name,offcut";
    table += materials ? ",material" : "";
    // One type with an origin or an added text is enough to give both columns to the whole table.
    table += kept ? ",origin,added\n" : "\n";
    for (const engine::StockType& type : stock) {
        // A count or price that is not set leaves its cell empty, which keeps it apart from a 0.
        table += decimalText(type.size) + ',' +
                 (type.count ? std::to_string(*type.count) : std::string{}) + ',' +
                 (type.price ? decimalText(*type.price) : std::string{}) + ',' +
                 csvCell(type.name) + ',' + (type.offcut ? "yes" : "no");
        if (materials) {
            table += ',' + csvCell(type.material);
        }
        if (kept) {
            table += ',' + csvCell(type.origin) + ',' + csvCell(type.added);
        }
        table += '\n';
    }
    return table;
}

}  // namespace spaltwerk::formats
