/*
 * Turns a job as typed into a cut list and answers small questions about cut lists: what a stock
 * type costs, how a part or stock type is labelled, and which name a material goes by.
 */
#include <spaltwerk/engine/cut_list.h>

#include <spaltwerk/engine/job_fields.h>

namespace spaltwerk::engine {

namespace {

std::string numbered(std::string_view word, std::size_t index, Decimal size) {
    return std::string(word) + " " + std::to_string(index + 1) + " (" + formatDecimal(size) + ")";
}

}  // namespace

// A given price wins, even a price of 0. Without one, an offcut costs nothing and other stock
// costs its own size.
Decimal costOf(const StockType& stock) {
    if (stock.price) {
        return *stock.price;
    }
    return stock.offcut ? Decimal{} : stock.size;
}

CutList cutListOf(const Job& typedJob, std::string text) {
    CutList cutList;
    cutList.stock.push_back({Decimal::whole(typedJob.wholeSize), {}, {}, {}, false});
    for (const int k : kGridNumbers) {
        // Only a field pair with both values 0 is dropped; a size of 500 with count 0 still
        // becomes a part type.
        if (typedJob.sizes[k] != 0 || typedJob.counts[k] != 0) {
            cutList.parts.push_back({Decimal::whole(typedJob.sizes[k]), typedJob.counts[k], {}});
        }
    }
    cutList.lossPerCut = Decimal::whole(typedJob.lossPerCut);
    cutList.text = std::move(text);
    return cutList;
}

std::string partLabel(const CutList& cutList, std::size_t part, bool english) {
    const PartType& type = cutList.parts[part];
    if (!type.name.empty()) {
        return type.name;
    }
    return numbered(english ? "part" : "Teil", part, type.size);
}

std::string stockLabel(const CutList& cutList, std::size_t stock, bool english) {
    const StockType& type = cutList.stock[stock];
    if (!type.name.empty()) {
        return type.name;
    }
    return numbered(english ? (type.offcut ? "offcut" : "stock") : (type.offcut ? "Rest" : "Stab"),
                    stock, type.size);
}

// Trims the ends only and returns a view into the given text, which must outlive the result. A
// name of blanks alone gives the empty name.
std::string_view materialName(std::string_view name) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = name.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace spaltwerk::engine
