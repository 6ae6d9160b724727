#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <spaltwerk/engine/whole_rule.h>

namespace spaltwerk::minimum {

// One part type: its size, the length it takes with one loss per cut, and its count.
struct PartType {
    std::int64_t size = 0;
    std::int64_t length = 0;  // WholeRule::pieceLength: zero or negative with a negative loss
    int count = 0;
};

// One stock type: what a whole of it may hold, how many there are, what one costs (price) and
// what the search minimises for it (cost): the price, or the price scaled and one more, so that
// among plans of one price the fewer wholes cost less (CuttingInstance::priceScale).
struct StockType {
    engine::WholeRule rule;
    std::optional<int> count;  // none: as many as needed
    std::int64_t cost = 1;
    std::int64_t price = 1;
};

// Which rest the plans' wholes compare when the largest one is sought: the window's (the whole
// less its pieces' sizes) or a cut list's (what is left after the trim, the pieces and the cuts
// between them).
enum class RestMeasure { WholeLessSizes, Leftover };

// A job as the models see it: its part types and the stock to cut them from.
struct CuttingInstance {
    std::vector<PartType> types;  // largest size first
    std::vector<StockType> stocks;
    int parts = 0;
    RestMeasure restMeasure = RestMeasure::WholeLessSizes;
    // cost = price * priceScale + (priceScale > 1 ? 1 : 0): with a scale above the most wholes
    // any plan has, the least cost is the least price, then the fewest wholes.
    std::int64_t priceScale = 1;
    // Which stock types a part type may be cut from, type by stock type; empty: every one.
    std::vector<bool> allowed;

    // Whether a piece of the type may lie on a whole of the stock type: every step asks this.
    bool mayCut(std::size_t type, std::size_t stock) const {
        return allowed.empty() || allowed[type * stocks.size() + stock];
    }
};

// Pieces a whole by type, in the order of CuttingInstance::types.
using TypeCounts = std::vector<int>;

// One whole, or one column of the models: its stock type and its pieces by type; ordered by
// stock type, then by counts (not by <=>: the WebAssembly build's libc++ 13 has none for vectors).
struct StockPattern {
    std::size_t stock = 0;
    TypeCounts counts;

    bool operator==(const StockPattern&) const = default;
    bool operator<(const StockPattern& other) const {
        return stock != other.stock ? stock < other.stock : counts < other.counts;
    }
    bool operator>(const StockPattern& other) const { return other < *this; }
};

using Wholes = std::vector<StockPattern>;

std::vector<int> demandOf(const CuttingInstance& instance);
// How many wholes of each stock type there are; none where unlimited.
std::vector<std::optional<int>> stockCountsOf(const CuttingInstance& instance);

// The open demand and the stock left of a problem, or of what is left of it.
struct OpenProblem {
    std::vector<int> demand;
    std::vector<std::optional<int>> stockLeft;

    bool available(std::size_t stock) const { return !stockLeft[stock] || *stockLeft[stock] > 0; }
    bool done() const;
};

OpenProblem wholeProblem(const CuttingInstance& instance);

// Whether the pattern's pieces fit into a whole of its stock type and may be cut from it.
bool fits(const CuttingInstance& instance, const StockPattern& pattern);

// The most pieces one whole of the stock type can hold of the demand: the shortest ones, taken
// while they fit, up to its limit. No whole can hold more, since any other pieces are at least
// as long.
int mostPiecesPerWhole(const CuttingInstance& instance, std::size_t stock,
                       const std::vector<int>& demand);

// The room a whole's pieces take and how many they are.
struct WholeLoad {
    std::int64_t length = 0;
    std::int64_t pieces = 0;
};
WholeLoad loadOf(const CuttingInstance& instance, const StockPattern& whole);

std::int64_t costOf(const CuttingInstance& instance, const Wholes& wholes);
std::int64_t priceOf(const CuttingInstance& instance, const Wholes& wholes);
std::int64_t restOf(const CuttingInstance& instance, const StockPattern& whole);

// Whether the wholes hold exactly the job's parts, each whole fitting and no stock type used
// more often than there is of it.
bool isPlanOf(const CuttingInstance& instance, const Wholes& wholes);

// The greatest common divisor of the stock types' costs, or prices: every plan costs a multiple
// of it. 0 where every whole is free.
std::int64_t costGrid(const CuttingInstance& instance);
std::int64_t priceGrid(const CuttingInstance& instance);

}  // namespace spaltwerk::minimum
