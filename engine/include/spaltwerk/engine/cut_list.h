#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::engine {

// The limits of a cut list, each refused beyond with a message. They keep every sum of lengths
// and costs below 10^12 units, so that sums stay exact in 64 bits and as decimal numbers in JSON.
inline constexpr Decimal kMaxCutListLength = Decimal::whole(1'000'000);  // a length, loss or trim
inline constexpr Decimal kMaxCutListPrice = Decimal::whole(1'000'000);   // a stock type's price
inline constexpr std::int64_t kMaxCutListPieces = 100'000;  // parts in one job
inline constexpr std::int64_t kMaxCutListPartTypes = 1'000;
inline constexpr std::int64_t kMaxCutListStockTypes = 30;

// One kind of stock to cut from: bars of one length, of which there are count (or as many as
// needed), at a price each; an offcut is a rest of an earlier job.
struct StockType {
    Decimal size;
    std::optional<std::int64_t> count;  // none: unlimited
    std::optional<Decimal> price;
    std::string name;
    bool offcut = false;

    bool operator==(const StockType&) const = default;
};

// One kind of part to cut: count pieces of one length.
struct PartType {
    Decimal size;
    std::int64_t count = 0;
    std::string name;

    bool operator==(const PartType&) const = default;
};

// A job as people bring it: stock types and part types, the loss of each cut, the trim cut off
// the start of every whole used (its cut included), and the remnant length from which a rest is
// kept as stock rather than wasted. Indices into stock and parts name them everywhere, from 0.
struct CutList {
    std::vector<StockType> stock;
    std::vector<PartType> parts;
    Decimal lossPerCut;
    Decimal trim;
    std::optional<Decimal> remnant;
    std::string text;  // one line for the printout, any bytes

    bool operator==(const CutList&) const = default;
};

// What a whole of a stock type costs: its price where given, else nothing for an offcut (so
// that offcuts are used first) and its length for bought stock.
Decimal costOf(const StockType& stock);

// What a whole of the stock type may hold, in thousandths: the trim and the loss of each cut,
// any number of pieces.
WholeRule wholeRuleOf(const CutList& cutList, std::size_t stock);

// The window's job as a cut list: one unlimited stock type of the whole size, the part fields
// with a size or a count in field order, the text line. The window's own limit of pieces a
// whole does not come along, nor do its checks: a cut list checks itself.
CutList cutListOf(const Job& typedJob, std::string text);

// Why a cut list cannot be planned before any search, in the order they are checked.
enum class CutListProblem {
    NoStock,            // no stock type
    Negative,           // a negative length, count or price (the window allows a negative loss)
    NoParts,            // no part type with a count
    TooManyStockTypes,  // more than kMaxCutListStockTypes
    TooManyPartTypes,   // more than kMaxCutListPartTypes
    TooManyPieces,      // more than kMaxCutListPieces parts
    TooLong,            // a length, the loss or the trim beyond kMaxCutListLength
    TooExpensive,       // a price beyond kMaxCutListPrice
    EmptyPart,          // a part of length 0
    PartFitsNoStock,    // a part longer than every available stock type less its trim
};

struct CutListRefusal {
    CutListProblem problem = CutListProblem::NoStock;
    std::optional<std::size_t> part;   // the part it concerns, where one
    std::optional<std::size_t> stock;  // the stock type it concerns, where one

    bool operator==(const CutListRefusal&) const = default;
};

// The first problem of the cut list, or none when it can be planned.
std::optional<CutListRefusal> checkCutList(const CutList& cutList);

// How the user knows a part or stock type: its name where it has one, else its number from 1 and
// its length ("part 3 (2408)", "Teil 3 (2408)").
std::string partLabel(const CutList& cutList, std::size_t part, bool english);
std::string stockLabel(const CutList& cutList, std::size_t stock, bool english);

// The refusal as a sentence in English or German.
std::string refusalMessage(const CutList& cutList, const CutListRefusal& refusal, bool english);

}  // namespace spaltwerk::engine
