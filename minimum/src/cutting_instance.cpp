#include "cutting_instance.h"

#include <algorithm>
#include <numeric>

namespace spaltwerk::minimum {

CuttingInstance makeInstance(const engine::Job& sortedJob) {
    CuttingInstance instance;
    instance.rule = engine::wholeRuleOf(sortedJob);
    for (int t = 1; t <= engine::kTypeSlots; ++t) {
        if (sortedJob.sizes[t] >= 1 && sortedJob.counts[t] >= 1) {
            instance.types.push_back({sortedJob.sizes[t],
                                      instance.rule.pieceLength(sortedJob.sizes[t]),
                                      sortedJob.counts[t]});
            instance.parts += sortedJob.counts[t];
        }
    }
    return instance;
}

bool fits(const CuttingInstance& instance, const TypeCounts& pattern) {
    std::int64_t length = 0;
    int pieces = 0;
    for (std::size_t i = 0; i < instance.types.size(); ++i) {
        if (pattern[i] < 0) {
            return false;
        }
        length += pattern[i] * instance.types[i].length;
        pieces += pattern[i];
    }
    return instance.rule.fits(length, pieces);
}

int mostPiecesPerWhole(const CuttingInstance& instance, const std::vector<int>& demand) {
    std::vector<std::size_t> shortestFirst(instance.types.size());
    std::iota(shortestFirst.begin(), shortestFirst.end(), std::size_t{0});
    std::stable_sort(shortestFirst.begin(), shortestFirst.end(), [&instance](auto a, auto b) {
        return instance.types[a].length < instance.types[b].length;
    });
    std::int64_t length = 0;
    int pieces = 0;
    for (std::size_t t : shortestFirst) {
        for (int n = 0; n < demand[t] && pieces < engine::kMaxPiecesPerWhole; ++n) {
            if (pieces > 0 && length + instance.types[t].length > instance.rule.capacity()) {
                return pieces;
            }
            length += instance.types[t].length;
            ++pieces;
        }
    }
    return pieces;
}

Pattern piecesOf(const CuttingInstance& instance, const TypeCounts& pattern) {
    Pattern pieces;
    for (std::size_t i = 0; i < instance.types.size(); ++i) {
        pieces.insert(pieces.end(), static_cast<std::size_t>(pattern[i]),
                      static_cast<std::int32_t>(instance.types[i].size));
    }
    return pieces;
}

TypeCounts countsOf(const CuttingInstance& instance, const Pattern& pieces) {
    TypeCounts counts(instance.types.size(), 0);
    for (std::int32_t piece : pieces) {
        const auto type = std::find_if(instance.types.begin(), instance.types.end(),
                                       [piece](const PartType& t) { return t.size == piece; });
        if (type == instance.types.end()) {
            return {};
        }
        ++counts[static_cast<std::size_t>(type - instance.types.begin())];
    }
    return counts;
}

bool isPlanOf(const CuttingInstance& instance, const std::vector<TypeCounts>& wholes) {
    TypeCounts placed(instance.types.size(), 0);
    for (const TypeCounts& whole : wholes) {
        if (whole.size() != instance.types.size() || !fits(instance, whole)) {
            return false;
        }
        for (std::size_t i = 0; i < whole.size(); ++i) {
            placed[i] += whole[i];
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i] != instance.types[i].count) {
            return false;
        }
    }
    return true;
}

}  // namespace spaltwerk::minimum
