/*
 * Carries a rack of offcuts from one cut plan to the next. The rack enters as stock with a
 * definite count; after the cut, the wholes taken from it are subtracted and the plan's remnants
 * are appended as new offcuts. A missing count means one piece in both steps.
 */
#include <spaltwerk/engine/rack.h>

#include <iterator>

namespace spaltwerk::engine {

std::vector<StockType> rackStock(std::vector<StockType> rack) {
    for (StockType& offcut : rack) {
        offcut.offcut = true;
        offcut.count = offcut.count.value_or(1);
    }
    return rack;
}

// `used` runs parallel to `rack` and needs an entry for each of its items. An offcut of count 3
// with 2 used stays with count 1 and its other fields unchanged; one without a count is dropped
// after a single use.
std::vector<StockType> updatedRack(std::vector<StockType> rack,
                                   const std::vector<std::int64_t>& used,
                                   std::vector<StockType> kept) {
    std::vector<StockType> updated;
    updated.reserve(rack.size() + kept.size());
    for (std::size_t r = 0; r < rack.size(); ++r) {
        const std::int64_t left = rack[r].count.value_or(1) - used[r];
        if (left > 0) {
            rack[r].count = left;
            updated.push_back(std::move(rack[r]));
        }
    }
    updated.insert(updated.end(), std::make_move_iterator(kept.begin()),
                   std::make_move_iterator(kept.end()));
    return updated;
}

// The rack is the tail of the stock list from firstRackStock on. That index must not exceed the
// list's length, or the unsigned subtraction wraps.
std::vector<StockType> rackAfter(const CheckedCutPlan& plan, std::size_t firstRackStock,
                                 const std::string& origin, const std::string& added) {
    const CutList& cutList = plan.cutList().cutList();
    std::vector<std::int64_t> used(cutList.stock.size() - firstRackStock, 0);
    for (const CutWhole& whole : plan.plan().wholes) {
        if (whole.stock >= firstRackStock) {
            ++used[whole.stock - firstRackStock];
        }
    }
    std::vector<StockType> keptOffcuts;
    for (const RemnantCount& remnant : remnantsByLength(plan.cutList(), plan.plan())) {
        StockType kept;
        kept.size = remnant.size;
        kept.count = remnant.count;
        kept.offcut = true;
        kept.material = plan.cutList().materials()[remnant.material].name;
        kept.origin = origin;
        kept.added = added;
        keptOffcuts.push_back(std::move(kept));
    }
    return updatedRack({cutList.stock.begin() + static_cast<std::ptrdiff_t>(firstRackStock),
                        cutList.stock.end()},
                       used, std::move(keptOffcuts));
}

}  // namespace spaltwerk::engine
