/*
 * Groups the remnants of a plan's bars by exact length, in a map kept in descending order so that
 * the result needs no further sorting.
 */
#include "cut_plan_remnants.h"

#include <functional>
#include <map>

namespace spaltwerk::formats {

std::vector<RemnantCount> remnantsByLength(const engine::CutList& cutList,
                                           const engine::CutPlan& plan) {
    std::map<engine::Decimal, std::int64_t, std::greater<>> counts;
    for (const engine::CutWhole& whole : plan.wholes) {
        const engine::Decimal remnant = engine::wholeUseOf(cutList, whole).remnant;
        // Without this test, bars that leave no remnant would be counted as remnants of length 0.
        if (remnant.thousandths > 0) {
            ++counts[remnant];
        }
    }
    std::vector<RemnantCount> remnants;
    for (const auto& [size, count] : counts) {
        remnants.push_back({size, count});
    }
    return remnants;
}

}  // namespace spaltwerk::formats
