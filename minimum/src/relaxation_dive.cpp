#include "relaxation_dive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spaltwerk::minimum {

namespace {

constexpr double kWhole = 1e-9;  // a value this close below a whole number counts as it

// The column with no more of each type than is still open; empty when that does not fit.
std::optional<TypeCounts> cappedToOpen(const CuttingInstance& instance, const TypeCounts& column,
                                       const std::vector<int>& open) {
    TypeCounts capped(column.size());
    for (std::size_t t = 0; t < column.size(); ++t) {
        capped[t] = std::min(column[t], open[t]);
    }
    if (!fits(instance, capped)) {
        return std::nullopt;
    }
    return capped;
}

// Cuts the column up to times times while it still fits the open parts; how many were cut.
int cutColumn(const CuttingInstance& instance, const TypeCounts& column, int times,
              std::vector<int>& open, std::vector<TypeCounts>& wholes) {
    int cut = 0;
    for (; cut < times; ++cut) {
        const std::optional<TypeCounts> whole = cappedToOpen(instance, column, open);
        if (!whole) {
            break;
        }
        for (std::size_t t = 0; t < open.size(); ++t) {
            open[t] -= (*whole)[t];
        }
        wholes.push_back(*whole);
    }
    return cut;
}

}  // namespace

std::optional<std::vector<TypeCounts>> diveForPlan(const CuttingInstance& instance,
                                                   const LinearRelaxation& relaxation,
                                                   DiveStep step, int beat,
                                                   const WorkLimits& limits, int& stepsLeft) {
    std::vector<int> open;
    for (const PartType& type : instance.types) {
        open.push_back(type.count);
    }
    std::vector<TypeCounts> wholes;
    LinearRelaxation current = relaxation;
    for (;;) {
        int cut = 0;
        if (step == DiveStep::EveryWholeUse) {
            for (std::size_t c = 0; c < current.columns.size(); ++c) {
                const int times = static_cast<int>(std::floor(current.usage[c] + kWhole));
                cut += cutColumn(instance, current.columns[c], times, open, wholes);
            }
        }
        if (cut == 0) {
            const auto most = std::max_element(current.usage.begin(), current.usage.end());
            if (most == current.usage.end()) {
                return std::nullopt;
            }
            const std::size_t c = static_cast<std::size_t>(most - current.usage.begin());
            const int times = std::max(1, static_cast<int>(std::floor(*most + kWhole)));
            if (cutColumn(instance, current.columns[c], times, open, wholes) == 0) {
                return std::nullopt;
            }
        }
        if (std::all_of(open.begin(), open.end(), [](int parts) { return parts == 0; })) {
            break;
        }
        if (stepsLeft-- <= 0) {
            return std::nullopt;
        }
        std::vector<TypeCounts> start;
        for (const TypeCounts& column : current.columns) {
            if (std::optional<TypeCounts> capped = cappedToOpen(instance, column, open)) {
                start.push_back(*capped);
            }
        }
        current = solveRelaxation(instance, open, start, std::numeric_limits<int>::max(), limits);
        if (static_cast<int>(wholes.size()) + current.lowerBound >= beat) {
            return std::nullopt;
        }
    }
    if (static_cast<int>(wholes.size()) >= beat) {
        return std::nullopt;
    }
    return wholes;
}

}  // namespace spaltwerk::minimum
