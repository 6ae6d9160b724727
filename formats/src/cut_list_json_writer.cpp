/*
 * Builds the JSON text of a cut list from the inside out: stock and part types are first rendered
 * to object strings, those strings are joined into arrays, and the arrays become members of the
 * outermost object. The depth passed to a helper must match the place where its result is inserted
 * later, since finished text is not indented again. Absent optional values and empty names or
 * texts get no member at all.
 */
#include <spaltwerk/formats/cut_list_json.h>

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "cut_list_values.h"

namespace spaltwerk::formats {

namespace {

// An object's members as key and value text, in the order they are written. The document is
// written by hand rather than by nlohmann's dump, which would pass numbers through a double.
using Members = std::vector<std::pair<std::string_view, std::string>>;

std::string indent(int depth) {
    return std::string(static_cast<std::size_t>(2 * depth), ' ');
}

std::string stringText(const std::string& text) {
    // Only the quoting and escaping of strings is left to nlohmann. With the replace handler,
    // invalid UTF-8 becomes U+FFFD where dump would otherwise throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string objectText(const Members& members, int depth) {
    // The opening brace carries no indent because it follows a key or the indent that arrayText
    // has already written; only the members and the closing brace start lines of their own.
    std::string text = "{\n";
    for (std::size_t m = 0; m < members.size(); ++m) {
        text += indent(depth + 1) + '"' + std::string(members[m].first) +
                "\": " + members[m].second + (m + 1 < members.size() ? ",\n" : "\n");
    }
    return text + indent(depth) + "}";
}

std::string arrayText(const std::vector<std::string>& elements, int depth) {
    if (elements.empty()) {
        return "[]";
    }
    std::string text = "[\n";
    for (std::size_t e = 0; e < elements.size(); ++e) {
        text += indent(depth + 1) + elements[e] + (e + 1 < elements.size() ? ",\n" : "\n");
    }
    return text + indent(depth) + "]";
}

std::string stockText(const engine::StockType& stock, int depth) {
    Members members{{"size", decimalText(stock.size)}};
    if (stock.count) {
        members.emplace_back("count", std::to_string(*stock.count));
    }
    if (stock.price) {
        members.emplace_back("cost", decimalText(*stock.price));
    }
    if (!stock.name.empty()) {
        members.emplace_back("name", stringText(stock.name));
    }
    if (stock.offcut) {
        members.emplace_back("offcut", "true");
    }
    return objectText(members, depth);
}

std::string partText(const engine::PartType& part, int depth) {
    Members members{{"size", decimalText(part.size)}, {"count", std::to_string(part.count)}};
    if (!part.name.empty()) {
        members.emplace_back("name", stringText(part.name));
    }
    return objectText(members, depth);
}

}  // namespace

std::string cutListJson(const engine::CutList& cutList) {
    constexpr int kListDepth = 1;
    Members members;
    // A loss or trim of zero is left out, while a remnant is written whenever it is set, even at
    // zero.
    if (cutList.lossPerCut != engine::Decimal{}) {
        members.emplace_back("lossPerCut", decimalText(cutList.lossPerCut));
    }
    if (cutList.trim != engine::Decimal{}) {
        members.emplace_back("trim", decimalText(cutList.trim));
    }
    if (cutList.remnant) {
        members.emplace_back("remnant", decimalText(*cutList.remnant));
    }
    if (!cutList.text.empty()) {
        members.emplace_back("text", stringText(cutList.text));
    }
    std::vector<std::string> stock;
    for (const engine::StockType& type : cutList.stock) {
        stock.push_back(stockText(type, kListDepth + 1));
    }
    std::vector<std::string> parts;
    for (const engine::PartType& type : cutList.parts) {
        parts.push_back(partText(type, kListDepth + 1));
    }
    // Both arrays are written even when empty, then as [].
    members.emplace_back("stock", arrayText(stock, kListDepth));
    members.emplace_back("parts", arrayText(parts, kListDepth));
    return objectText(members, 0) + '\n';
}

}  // namespace spaltwerk::formats
