#include "largest_rest.h"

#include <algorithm>
#include <functional>

namespace spaltwerk::minimum {

namespace {

struct WholeLoad {
    std::int64_t length = 0;
    int pieces = 0;
};

WholeLoad loadOf(const CuttingInstance& instance, const TypeCounts& whole) {
    WholeLoad load;
    for (std::size_t t = 0; t < whole.size(); ++t) {
        load.length += whole[t] * instance.types[t].length;
        load.pieces += whole[t];
    }
    return load;
}

bool loadFits(const CuttingInstance& instance, const WholeLoad& load) {
    return load.pieces <= engine::kMaxPiecesPerWhole && load.length <= instance.capacity;
}

std::size_t largestRestWhole(const CuttingInstance& instance,
                             const std::vector<TypeCounts>& wholes) {
    std::size_t largest = 0;
    for (std::size_t w = 1; w < wholes.size(); ++w) {
        if (restOf(instance, wholes[w]) > restOf(instance, wholes[largest])) {
            largest = w;
        }
    }
    return largest;
}

// One change that takes a piece of type out of the whole with the largest rest, and gives it
// a piece of type in (none: `in` equals the number of types) from the whole other.
struct Exchange {
    std::size_t other = 0;
    std::size_t out = 0;
    std::size_t in = 0;
    std::int64_t gain = 0;
};

}  // namespace

std::int64_t restOf(const CuttingInstance& instance, const TypeCounts& whole) {
    std::int64_t rest = instance.wholeSize;
    for (std::size_t t = 0; t < whole.size(); ++t) {
        rest -= whole[t] * instance.types[t].size;
    }
    return rest;
}

void enlargeLargestRest(const CuttingInstance& instance, std::vector<TypeCounts>& wholes,
                        int passes) {
    if (wholes.size() < 2) {
        return;
    }
    const std::size_t types = instance.types.size();
    const std::size_t target = largestRestWhole(instance, wholes);
    std::vector<WholeLoad> loads;
    for (const TypeCounts& whole : wholes) {
        loads.push_back(loadOf(instance, whole));
    }
    for (int pass = 0; pass < passes; ++pass) {
        Exchange best;
        for (std::size_t out = 0; out < types; ++out) {
            if (wholes[target][out] == 0) {
                continue;
            }
            const PartType& leaving = instance.types[out];
            for (std::size_t other = 0; other < wholes.size(); ++other) {
                if (other == target) {
                    continue;
                }
                // in == types: the piece moves without one coming back.
                for (std::size_t in = out + 1; in <= types; ++in) {
                    const bool move = in == types;
                    if (!move && wholes[other][in] == 0) {
                        continue;
                    }
                    const std::int64_t backLength = move ? 0 : instance.types[in].length;
                    const std::int64_t backSize = move ? 0 : instance.types[in].size;
                    const int backPieces = move ? 0 : 1;
                    const WholeLoad targetAfter{loads[target].length - leaving.length + backLength,
                                                loads[target].pieces - 1 + backPieces};
                    const WholeLoad otherAfter{loads[other].length + leaving.length - backLength,
                                               loads[other].pieces + 1 - backPieces};
                    const std::int64_t gain = leaving.size - backSize;
                    if (gain > best.gain && loadFits(instance, otherAfter) &&
                        (targetAfter.pieces == 0 || loadFits(instance, targetAfter))) {
                        best = {other, out, in, gain};
                    }
                }
            }
        }
        if (best.gain == 0) {
            break;
        }
        --wholes[target][best.out];
        ++wholes[best.other][best.out];
        if (best.in < types) {
            ++wholes[target][best.in];
            --wholes[best.other][best.in];
        }
        loads[target] = loadOf(instance, wholes[target]);
        loads[best.other] = loadOf(instance, wholes[best.other]);
        if (loads[target].pieces == 0) {
            wholes.erase(wholes.begin() + static_cast<std::ptrdiff_t>(target));
            return;
        }
    }
}

std::vector<Pattern> reportOrder(const CuttingInstance& instance,
                                 const std::vector<TypeCounts>& wholes) {
    std::vector<Pattern> patterns;
    for (const TypeCounts& whole : wholes) {
        patterns.push_back(piecesOf(instance, whole));
    }
    std::sort(patterns.begin(), patterns.end(), std::greater<>());
    const auto restOfPattern = [&instance](const Pattern& pieces) {
        std::int64_t rest = instance.wholeSize;
        for (std::int32_t piece : pieces) {
            rest -= piece;
        }
        return rest;
    };
    // The pattern with the largest rest goes last with its copies, so identical wholes stay
    // together; among equal rests the last in order.
    std::size_t last = 0;
    for (std::size_t w = 1; w < patterns.size(); ++w) {
        if (restOfPattern(patterns[w]) >= restOfPattern(patterns[last])) {
            last = w;
        }
    }
    if (!patterns.empty()) {
        const Pattern lastPattern = patterns[last];
        std::stable_partition(patterns.begin(), patterns.end(),
                              [&lastPattern](const Pattern& p) { return p != lastPattern; });
    }
    return patterns;
}

}  // namespace spaltwerk::minimum
