/*
 * Collects a plan's cutting patterns by stock type in one pass, recognising equal wholes through a
 * map ordered by content, then drops the stock types no whole uses.
 */
#include "plan/cut_plan_patterns.h"

#include <map>

namespace spaltwerk::formats {

namespace {

// Compares what the pointers point to, so equal wholes at different addresses are one key.
struct WholeOrder {
    bool operator()(const engine::CutWhole* a, const engine::CutWhole* b) const {
        if (a->stock != b->stock) {
            return a->stock < b->stock;
        }
        return a->pieces < b->pieces;
    }
};

}  // namespace

std::vector<StockPatterns> patternsByStock(const engine::CutList& cutList,
                                           const engine::CutPlan& plan) {
    std::vector<StockPatterns> byStock(cutList.stock.size());
    // Where each pattern seen so far is kept: its stock type's list and its place there.
    std::map<const engine::CutWhole*, std::size_t, WholeOrder> seen;
    for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
        const engine::CutWhole& whole = plan.wholes[w];
        StockPatterns& stock = byStock[whole.stock];
        // The size is read before the push below, so it is the new pattern's place; for a pattern
        // already seen, emplace keeps the old place.
        const auto [found, added] = seen.emplace(&whole, stock.patterns.size());
        if (added) {
            stock.patterns.push_back({w, 0});
        }
        ++stock.patterns[found->second].count;
        ++stock.wholes;
    }
    std::vector<StockPatterns> used;
    for (std::size_t s = 0; s < byStock.size(); ++s) {
        if (byStock[s].wholes > 0) {
            byStock[s].stock = s;
            used.push_back(std::move(byStock[s]));
        }
    }
    return used;
}

}  // namespace spaltwerk::formats
