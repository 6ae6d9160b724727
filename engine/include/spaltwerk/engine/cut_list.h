#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/engine/job.h>

namespace spaltwerk::engine {

// The limits of a cut list, each refused beyond with a message. They keep every sum of lengths
// and costs below 10^12 units, so that sums stay exact in 64 bits and as decimal numbers in JSON.
inline constexpr Decimal kMaxCutListLength = Decimal::whole(1'000'000);  // a length, loss or trim
inline constexpr Decimal kMaxCutListPrice = Decimal::whole(1'000'000);   // a stock type's price
inline constexpr std::int64_t kMaxCutListPieces = 100'000;  // parts in one job
inline constexpr std::int64_t kMaxCutListPartTypes = 1'000;
inline constexpr std::int64_t kMaxCutListStockTypes = 30;  // of one material
inline constexpr std::int64_t kMaxCutListStockTypesInAll = 1'000;

// One kind of stock to cut from: bars of one length and material, of which there are count (or
// as many as needed), at a price each; an offcut is a rest of an earlier job.
struct StockType {
    Decimal size;
    std::optional<std::int64_t> count;  // none: unlimited
    std::optional<Decimal> price;
    std::string name;
    bool offcut = false;
    std::string material{};  // compared after trimming blanks; empty: the job's unnamed material
    std::string origin{};    // an offcut's: the job it was left by
    std::string added{};     // an offcut's: when it was put on the rack, as written

    bool operator==(const StockType&) const = default;
};

// One kind of part to cut: count pieces of one length, cut only from stock of its material and,
// where it names some, only from the stock types of those names.
struct PartType {
    Decimal size;
    std::int64_t count = 0;
    std::string name;
    std::string material{};
    std::vector<std::string> stock{};  // names of stock types; empty: any of its material

    bool operator==(const PartType&) const = default;
};

// A material's own loss per cut, trim and remnant length; where one is missing, the job's apply.
struct MaterialSettings {
    std::string name;
    std::optional<Decimal> lossPerCut;
    std::optional<Decimal> trim;
    std::optional<Decimal> remnant;

    bool operator==(const MaterialSettings&) const = default;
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
    std::vector<MaterialSettings> materials{};  // for the materials that differ from the job

    bool operator==(const CutList&) const = default;
};

// What a whole of a stock type costs: its price where given, else nothing for an offcut (so
// that offcuts are used first) and its length for bought stock.
Decimal costOf(const StockType& stock);

// The window's job as a cut list: one unlimited stock type of the whole size, the part fields
// with a size or a count in field order, the text line. The window's own limit of pieces a
// whole does not come along, nor do its checks: a cut list checks itself.
CutList cutListOf(const Job& typedJob, std::string text);

// How the user knows a part or stock type: its name where it has one, else its number from 1 and
// its length ("part 3 (2408)", "Teil 3 (2408)").
std::string partLabel(const CutList& cutList, std::size_t part, bool english);
std::string stockLabel(const CutList& cutList, std::size_t stock, bool english);

// A material's name as plans compare it: without blanks around it.
std::string_view materialName(std::string_view name);

}  // namespace spaltwerk::engine
