#include <spaltwerk/formats/cut_list_csv.h>

#include "cut_list_values.h"

namespace spaltwerk::formats {

namespace {

// A cell in quotes where the reader would otherwise split it, end it, take it as quoted or trim
// it; quotes inside doubled.
std::string cellText(std::string_view text) {
    const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.front() != '\t' &&
                                         text.back() != ' ' && text.back() != '\t'));
    if (plain) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

}  // namespace

std::string partsCsv(const std::vector<engine::PartType>& parts) {
    std::string table = "length,count,name\n";
    for (const engine::PartType& part : parts) {
        table += decimalText(part.size) + ',' + std::to_string(part.count) + ',' +
                 cellText(part.name) + '\n';
    }
    return table;
}

std::string stockCsv(const std::vector<engine::StockType>& stock) {
    std::string table = "length,count,cost,name,offcut\n";
    for (const engine::StockType& type : stock) {
        table += decimalText(type.size) + ',' +
                 (type.count ? std::to_string(*type.count) : std::string{}) + ',' +
                 (type.price ? decimalText(*type.price) : std::string{}) + ',' +
                 cellText(type.name) + ',' + (type.offcut ? "yes" : "no") + '\n';
    }
    return table;
}

}  // namespace spaltwerk::formats
