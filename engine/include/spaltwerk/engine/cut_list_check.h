#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/decimal.h>
#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::engine {

class CheckedCutList;
struct CutListRefusal;

// The cut list checked: accepted, with what the plans need to know of it, or its first problem.
using CutListCheck = std::variant<CheckedCutList, CutListRefusal>;

// A material as a plan sees it: its name without blanks around it ("" the job's unnamed one)
// and the loss per cut, trim and remnant length that apply to its stock.
struct Material {
    std::string name;
    Decimal lossPerCut;
    Decimal trim;
    std::optional<Decimal> remnant;

    bool operator==(const Material&) const = default;
};

// A cut list that checkCutList accepted, with what the check worked out: its materials, which
// material each stock and part type is of and which stock a part may be cut from. Only the
// check makes one, so the solver and the writers take it and check nothing again.
class CheckedCutList {
  public:
    const CutList& cutList() const { return cutList_; }

    // In the order they are first named by the stock types, then by the part types.
    const std::vector<Material>& materials() const { return materials_; }
    std::size_t materialOfStock(std::size_t stock) const { return stockMaterial_[stock]; }
    std::size_t materialOfPart(std::size_t part) const { return partMaterial_[part]; }

    // Whether a piece of the part may be cut from a whole of the stock type: the one question
    // every step of planning asks about which part lies on which stock.
    bool mayCut(std::size_t part, std::size_t stock) const {
        return allowed_[part * cutList_.stock.size() + stock];
    }

    // What a whole of the stock type may hold: its material's trim and loss of each cut, any
    // number of pieces.
    WholeRule wholeRule(std::size_t stock) const;

    bool operator==(const CheckedCutList&) const = default;

  private:
    friend CutListCheck checkCutList(CutList cutList);
    CheckedCutList() = default;

    CutList cutList_;
    std::vector<Material> materials_;
    std::vector<std::size_t> stockMaterial_;
    std::vector<std::size_t> partMaterial_;
    std::vector<bool> allowed_;  // part by stock type
};

// Why a cut list cannot be planned before any search, in the order they are checked.
enum class CutListProblem {
    NoStock,            // no stock type
    Negative,           // a negative length, count or price (the window allows a negative loss)
    NoParts,            // no part type with a count
    TooManyStockTypes,  // more than kMaxCutListStockTypes of one material, or in all
    TooManyPartTypes,   // more than kMaxCutListPartTypes
    TooManyPieces,      // more than kMaxCutListPieces parts
    TooLong,            // a length, a loss or a trim beyond kMaxCutListLength
    TooExpensive,       // a price beyond kMaxCutListPrice
    MaterialTwice,      // two settings of one material
    EmptyPart,          // a part of length 0
    NoStockOfMaterial,  // a part of a material that no stock type is of
    UnknownStockName,   // a part names a stock type that its material has not
    PartFitsNoStock,    // a part longer than every stock it may come from, less its trim
};

struct CutListRefusal {
    CutListProblem problem = CutListProblem::NoStock;
    std::optional<std::size_t> part;   // the part it concerns, where one
    std::optional<std::size_t> stock;  // the stock type it concerns, where one
    // The material settings it concerns (index into CutList::materials), where some; for
    // UnknownStockName the name in the part's stock list.
    std::optional<std::size_t> material = std::nullopt;
    std::optional<std::size_t> stockName = std::nullopt;

    bool operator==(const CutListRefusal&) const = default;
};

CutListCheck checkCutList(CutList cutList);

// The refusal as a sentence in English or German.
std::string refusalMessage(const CutList& cutList, const CutListRefusal& refusal, bool english);

}  // namespace spaltwerk::engine
