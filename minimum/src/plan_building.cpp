#include "plan_building.h"

#include <algorithm>

namespace spaltwerk::minimum {

std::vector<TypeCounts> firstFitDecreasing(const CuttingInstance& instance) {
    std::vector<TypeCounts> wholes;
    std::vector<std::int64_t> lengths;
    std::vector<int> pieces;
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        const std::int64_t length = instance.types[t].length;
        for (int piece = 0; piece < instance.types[t].count; ++piece) {
            std::size_t w = 0;
            while (w < wholes.size() && !instance.rule.fits(lengths[w] + length, pieces[w] + 1)) {
                ++w;
            }
            if (w == wholes.size()) {
                wholes.emplace_back(instance.types.size(), 0);
                lengths.push_back(0);
                pieces.push_back(0);
            }
            ++wholes[w][t];
            lengths[w] += length;
            ++pieces[w];
        }
    }
    return wholes;
}

std::optional<std::vector<TypeCounts>> wholesFromColumns(const CuttingInstance& instance,
                                                         const std::vector<TypeCounts>& columns,
                                                         const std::vector<int>& counts) {
    std::vector<TypeCounts> wholes;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        wholes.insert(wholes.end(), static_cast<std::size_t>(std::max(counts[c], 0)), columns[c]);
    }
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        int surplus = -instance.types[t].count;
        for (const TypeCounts& whole : wholes) {
            surplus += whole[t];
        }
        if (surplus < 0) {
            return std::nullopt;
        }
        // From the last wholes first; a piece of positive length always comes off.
        for (auto whole = wholes.rbegin(); whole != wholes.rend() && surplus > 0; ++whole) {
            while ((*whole)[t] > 0 && surplus > 0) {
                --(*whole)[t];
                const bool empty = std::all_of(whole->begin(), whole->end(),
                                               [](int pieces) { return pieces == 0; });
                if (!empty && !fits(instance, *whole)) {
                    ++(*whole)[t];
                    break;
                }
                --surplus;
            }
        }
        if (surplus > 0) {
            return std::nullopt;
        }
    }
    std::erase_if(wholes, [](const TypeCounts& whole) {
        return std::all_of(whole.begin(), whole.end(), [](int pieces) { return pieces == 0; });
    });
    return wholes;
}

PatternUse distinctPatterns(const std::vector<TypeCounts>& wholes) {
    PatternUse use;
    for (const TypeCounts& whole : wholes) {
        const auto known = std::find(use.patterns.begin(), use.patterns.end(), whole);
        if (known == use.patterns.end()) {
            use.patterns.push_back(whole);
            use.counts.push_back(1);
        } else {
            ++use.counts[static_cast<std::size_t>(known - use.patterns.begin())];
        }
    }
    return use;
}

}  // namespace spaltwerk::minimum
