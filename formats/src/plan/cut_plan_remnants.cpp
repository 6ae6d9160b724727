/*
 * Counts a plan's remnants by material and length in a sorted map, then copies the map into a
 * list, which so takes over the map's order.
 */
#include "plan/cut_plan_remnants.h"

#include <functional>
#include <map>
#include <utility>

namespace spaltwerk::formats {

std::vector<RemnantCount> remnantsByLength(const engine::CheckedCutList& cutList,
                                           const engine::CutPlan& plan) {
    using Key = std::pair<std::size_t, engine::Decimal>;
    // Material ascending, length descending: 1500 comes before 800 of the same material.
    const auto order = [](const Key& a, const Key& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    };
    std::map<Key, std::int64_t, decltype(order)> counts(order);
    for (const engine::CutWhole& whole : plan.wholes) {
        const engine::Decimal remnant = engine::wholeUseOf(cutList, whole).remnant;
        // Wholes that leave no remnant are not counted.
        if (remnant.thousandths > 0) {
            ++counts[{cutList.materialOfStock(whole.stock), remnant}];
        }
    }
    std::vector<RemnantCount> remnants;
    for (const auto& [key, count] : counts) {
        remnants.push_back({key.second, count, key.first});
    }
    return remnants;
}

}  // namespace spaltwerk::formats
