#include "pattern_reduction.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "plan_building.h"

namespace spaltwerk::minimum {

namespace {

// Steps of work against the limit: pairs of patterns looked at, exchanges tried, and a step a
// part type where an exchange fits and the patterns' uses are looked up.
class Work {
  public:
    explicit Work(long limit) : left_(limit) {}
    bool spend(long steps) {
        left_ -= steps;
        return left_ >= 0;
    }
    bool exhausted() const { return left_ < 0; }

  private:
    long left_;
};

// How often each pattern is cut: every whole of a plan, equal ones counted together.
using PatternUses = std::map<StockPattern, std::int64_t>;

// What a move does to the plan: the uses of some patterns changed. A move is better where it
// leaves fewer distinct patterns, or as many and their uses more concentrated (the sum of their
// squares larger), which leads towards patterns that can merge.
class UsesChange {
  public:
    void add(const StockPattern& pattern, std::int64_t change) {
        for (auto& [known, by] : changes_) {
            if (known == pattern) {
                by += change;
                return;
            }
        }
        changes_.emplace_back(pattern, change);
    }

    bool improves(const PatternUses& uses) const {
        std::int64_t patterns = 0;
        std::int64_t squares = 0;
        for (const auto& [pattern, by] : changes_) {
            const auto found = uses.find(pattern);
            const std::int64_t before = found == uses.end() ? 0 : found->second;
            const std::int64_t after = before + by;
            patterns += (after > 0 ? 1 : 0) - (before > 0 ? 1 : 0);
            squares += after * after - before * before;
        }
        return patterns < 0 || (patterns == 0 && squares > 0);
    }

    void apply(PatternUses& uses) const {
        for (const auto& [pattern, by] : changes_) {
            if ((uses[pattern] += by) == 0) {
                uses.erase(pattern);
            }
        }
    }

  private:
    std::vector<std::pair<StockPattern, std::int64_t>> changes_;
};

constexpr std::size_t kNoType = static_cast<std::size_t>(-1);

// Pieces that change wholes: one of type from the first pattern to the second, with it one of
// also (kNoType: none), and one of back (kNoType: none) the other way.
struct Exchange {
    std::size_t type = kNoType;
    std::size_t also = kNoType;
    std::size_t back = kNoType;
};

// Whether both wholes still fit after the exchange, from their loads alone (an emptied whole is
// left out): most exchanges fail here, before a pattern is copied.
bool fitsAfter(const CuttingInstance& instance, const StockPattern& first,
               const StockPattern& second, WholeLoad firstLoad, WholeLoad secondLoad,
               const Exchange& exchange) {
    // One piece of the type from one whole to the other; whether the receiving one may hold it.
    const auto move = [&](std::size_t type, WholeLoad& from, WholeLoad& to, std::size_t stock) {
        if (type == kNoType) {
            return true;
        }
        from.length -= instance.types[type].length;
        --from.pieces;
        to.length += instance.types[type].length;
        ++to.pieces;
        return instance.mayCut(type, stock);
    };
    bool allowed = move(exchange.type, firstLoad, secondLoad, second.stock);
    allowed = move(exchange.also, firstLoad, secondLoad, second.stock) && allowed;
    allowed = move(exchange.back, secondLoad, firstLoad, first.stock) && allowed;
    return allowed &&
           instance.stocks[second.stock].rule.fits(secondLoad.length, secondLoad.pieces) &&
           (firstLoad.pieces == 0 ||
            instance.stocks[first.stock].rule.fits(firstLoad.length, firstLoad.pieces));
}

// The exchange, which fits, on times pairs of the patterns' wholes.
UsesChange changeOf(const StockPattern& first, const StockPattern& second,
                    const Exchange& exchange, std::int64_t times) {
    StockPattern firstAfter = first;
    StockPattern secondAfter = second;
    for (const std::size_t type : {exchange.type, exchange.also}) {
        if (type != kNoType) {
            --firstAfter.counts[type];
            ++secondAfter.counts[type];
        }
    }
    if (exchange.back != kNoType) {
        ++firstAfter.counts[exchange.back];
        --secondAfter.counts[exchange.back];
    }
    UsesChange change;
    change.add(first, -times);
    change.add(second, -times);
    if (std::any_of(firstAfter.counts.begin(), firstAfter.counts.end(),
                    [](int count) { return count > 0; })) {
        change.add(firstAfter, times);
    }
    change.add(secondAfter, times);
    return change;
}

// A pattern of the plan as the search looks at it: its load and the part types it has, worked
// out once a pass rather than for every pair.
struct KnownPattern {
    StockPattern pattern;
    WholeLoad load;
    std::vector<std::size_t> types;
    bool cut = true;  // still in the plan
};

KnownPattern knownPattern(const CuttingInstance& instance, const StockPattern& pattern) {
    KnownPattern known{pattern, loadOf(instance, pattern), {}, true};
    for (std::size_t t = 0; t < pattern.counts.size(); ++t) {
        if (pattern.counts[t] > 0) {
            known.types.push_back(t);
        }
    }
    return known;
}

// The exchanges between two patterns: one or two pieces of the first for none or one of the
// second of another type.
std::vector<Exchange> exchangesBetween(const KnownPattern& first, const KnownPattern& second) {
    const std::vector<std::size_t>& out = first.types;
    std::vector<Exchange> exchanges;
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (std::size_t j = i; j <= out.size(); ++j) {
            const std::size_t also = j == out.size() ? kNoType : out[j];
            if (also == out[i] && first.pattern.counts[also] < 2) {
                continue;
            }
            for (std::size_t k = 0; k <= second.types.size(); ++k) {
                const std::size_t returned = k == second.types.size() ? kNoType : second.types[k];
                if (returned == kNoType || (returned != out[i] && returned != also)) {
                    exchanges.push_back({out[i], also, returned});
                }
            }
        }
    }
    return exchanges;
}

// The first exchange between the two patterns that improves the plan, made; whether there was
// one.
bool improveBetween(const CuttingInstance& instance, const KnownPattern& first,
                    const KnownPattern& second, PatternUses& uses, Work& work) {
    std::int64_t pairs = 0;  // looked up where an exchange fits: most pairs have none
    for (const Exchange& exchange : exchangesBetween(first, second)) {
        if (!work.spend(1)) {
            return false;
        }
        if (!fitsAfter(instance, first.pattern, second.pattern, first.load, second.load,
                       exchange)) {
            continue;
        }
        if (pairs == 0) {
            work.spend(static_cast<long>(first.pattern.counts.size()));
            pairs = std::min(uses.at(first.pattern), uses.at(second.pattern));
        }
        // On every pair of their wholes at once, else on one.
        for (const std::int64_t times : {pairs, std::int64_t{1}}) {
            const UsesChange change = changeOf(first.pattern, second.pattern, exchange, times);
            if (change.improves(uses)) {
                change.apply(uses);
                return true;
            }
            if (pairs == 1) {
                break;  // one pair is every pair
            }
        }
    }
    return false;
}

// Pieces moved and exchanged between the wholes of each stock type, one move at a time, while
// a move improves the plan (UsesChange) and the work lasts: each whole keeps fitting, so the
// wholes stay as many (or fewer) and the price never rises.
Wholes exchangedPieces(const CuttingInstance& instance, const Wholes& plan, Work& work) {
    PatternUses uses;
    for (const StockPattern& whole : plan) {
        ++uses[whole];
    }
    for (bool improved = true; improved && !work.exhausted();) {
        improved = false;
        std::vector<KnownPattern> patterns;
        for (const auto& [pattern, times] : uses) {
            patterns.push_back(knownPattern(instance, pattern));
        }
        for (KnownPattern& first : patterns) {
            for (KnownPattern& second : patterns) {
                if (&first == &second || !first.cut || !second.cut || !work.spend(1)) {
                    continue;
                }
                if (improveBetween(instance, first, second, uses, work)) {
                    // Only these two can have left the plan.
                    first.cut = uses.count(first.pattern) > 0;
                    second.cut = uses.count(second.pattern) > 0;
                    improved = true;
                }
            }
        }
    }
    Wholes wholes;
    for (const auto& [pattern, times] : uses) {
        wholes.insert(wholes.end(), static_cast<std::size_t>(times), pattern);
    }
    return wholes;
}

std::size_t patternCount(const Wholes& wholes) {
    return distinctPatterns(wholes).patterns.size();
}

// No plan has fewer patterns than the part types over the most part types one whole can hold.
int typesBound(const CuttingInstance& instance) {
    std::vector<int> onePerType;
    int types = 0;
    for (const PartType& type : instance.types) {
        onePerType.push_back(type.count > 0 ? 1 : 0);
        types += onePerType.back();
    }
    int most = 1;
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        most = std::max(most, mostPiecesPerWhole(instance, s, onePerType));
    }
    return (types + most - 1) / most;
}

// Whether a piece of each of two types can lie on one whole.
bool shareAWhole(const CuttingInstance& instance, std::size_t first, std::size_t second) {
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (instance.mayCut(first, s) && instance.mayCut(second, s) &&
            instance.stocks[s].rule.fits(instance.types[first].length +
                                             instance.types[second].length,
                                         2)) {
            return true;
        }
    }
    return false;
}

// No plan has fewer patterns than part types of which no two share a whole: each needs a
// pattern of its own. Taken greedily, the longest first.
int apartBound(const CuttingInstance& instance) {
    std::vector<std::size_t> apart;
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        if (instance.types[t].count > 0 &&
            std::none_of(apart.begin(), apart.end(),
                         [&](std::size_t other) { return shareAWhole(instance, t, other); })) {
            apart.push_back(t);
        }
    }
    return static_cast<int>(apart.size());
}

}  // namespace

FewestPatterns fewestPatterns(const CuttingInstance& instance, const Wholes& plan,
                              const WorkLimits& limits) {
    FewestPatterns result{plan, 0};
    if (limits.patternWork > 0) {
        Work work(limits.patternWork);
        Wholes fewer = exchangedPieces(instance, plan, work);
        // Checked rather than trusted: the same parts, each whole fitting, at no more price.
        if (patternCount(fewer) < patternCount(plan) && isPlanOf(instance, fewer) &&
            priceOf(instance, fewer) <= priceOf(instance, plan)) {
            result.plan = std::move(fewer);
        }
    }
    result.lowerBound = std::min(std::max(typesBound(instance), apartBound(instance)),
                                 static_cast<int>(patternCount(result.plan)));
    return result;
}

}  // namespace spaltwerk::minimum
