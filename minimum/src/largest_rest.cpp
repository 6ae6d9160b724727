#include "largest_rest.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace spaltwerk::minimum {

namespace {

// One exchange between the whole with the largest rest and another: a piece of type `out`
// leaves it for the other whole, and a smaller piece of type `back` comes back, or none.
struct Exchange {
    std::size_t other = 0;
    std::size_t out = 0;
    std::optional<std::size_t> back;
    std::int64_t gain = 0;  // how much the largest rest grows
};

// The wholes of a plan with the one whose rest is largest, the target of the exchanges.
class RestEnlargement {
  public:
    RestEnlargement(const CuttingInstance& instance, Wholes& wholes)
        : instance_(instance), wholes_(wholes), target_(largestRestWhole()) {
        for (const StockPattern& whole : wholes_) {
            loads_.push_back(loadOf(instance_, whole));
        }
    }

    // The exchange that enlarges the target's rest most and leaves both wholes fitting; among
    // equal gains the first in the order of the target's types, the other wholes and the
    // pieces coming back (none last). None where no exchange enlarges the rest.
    std::optional<Exchange> bestExchange() const {
        std::optional<Exchange> best;
        for (std::size_t out = 0; out < instance_.types.size(); ++out) {
            if (wholes_[target_].counts[out] == 0) {
                continue;
            }
            for (std::size_t other = 0; other < wholes_.size(); ++other) {
                if (other == target_) {
                    continue;
                }
                forEachPieceBack(other, out, [&](std::optional<std::size_t> back) {
                    const Exchange exchange{other, out, back, gainOf(out, back)};
                    if (exchange.gain > (best ? best->gain : 0) && fitsAfter(exchange)) {
                        best = exchange;
                    }
                });
            }
        }
        return best;
    }

    void apply(const Exchange& exchange) {
        --wholes_[target_].counts[exchange.out];
        ++wholes_[exchange.other].counts[exchange.out];
        if (exchange.back) {
            ++wholes_[target_].counts[*exchange.back];
            --wholes_[exchange.other].counts[*exchange.back];
        }
        loads_[target_] = loadOf(instance_, wholes_[target_]);
        loads_[exchange.other] = loadOf(instance_, wholes_[exchange.other]);
    }

    // A target left without pieces disappears from the plan; true when it did.
    bool removeEmptyTarget() {
        if (loads_[target_].pieces > 0) {
            return false;
        }
        wholes_.erase(wholes_.begin() + static_cast<std::ptrdiff_t>(target_));
        return true;
    }

  private:
    std::size_t largestRestWhole() const {
        std::size_t largest = 0;
        for (std::size_t w = 1; w < wholes_.size(); ++w) {
            if (restOf(instance_, wholes_[w]) > restOf(instance_, wholes_[largest])) {
                largest = w;
            }
        }
        return largest;
    }

    // Visits what may come back from whole other for a piece of type out: each smaller type
    // (the types run largest first) that the other whole holds, then none.
    template <typename Visit>
    void forEachPieceBack(std::size_t other, std::size_t out, const Visit& visit) const {
        for (std::size_t back = out + 1; back < instance_.types.size(); ++back) {
            if (wholes_[other].counts[back] > 0) {
                visit(std::optional<std::size_t>(back));
            }
        }
        visit(std::optional<std::size_t>());
    }

    std::int64_t gainOf(std::size_t out, std::optional<std::size_t> back) const {
        return instance_.types[out].size - (back ? instance_.types[*back].size : 0);
    }

    bool fitsAfter(const Exchange& exchange) const {
        const PartType& leaving = instance_.types[exchange.out];
        const std::int64_t backLength = exchange.back ? instance_.types[*exchange.back].length : 0;
        const int backPieces = exchange.back ? 1 : 0;
        const WholeLoad& target = loads_[target_];
        const WholeLoad& other = loads_[exchange.other];
        const WholeLoad targetAfter{target.length - leaving.length + backLength,
                                    target.pieces - 1 + backPieces};
        const WholeLoad otherAfter{other.length + leaving.length - backLength,
                                   other.pieces + 1 - backPieces};
        const std::size_t otherStock = wholes_[exchange.other].stock;
        if (!instance_.mayCut(exchange.out, otherStock) ||
            (exchange.back && !instance_.mayCut(*exchange.back, wholes_[target_].stock))) {
            return false;
        }
        return ruleOf(exchange.other).fits(otherAfter.length, otherAfter.pieces) &&
               (targetAfter.pieces == 0 ||
                ruleOf(target_).fits(targetAfter.length, targetAfter.pieces));
    }

    const engine::WholeRule& ruleOf(std::size_t whole) const {
        return instance_.stocks[wholes_[whole].stock].rule;
    }

    const CuttingInstance& instance_;
    Wholes& wholes_;
    const std::size_t target_;
    std::vector<WholeLoad> loads_;
};

}  // namespace

void enlargeLargestRest(const CuttingInstance& instance, Wholes& wholes, int passes) {
    if (wholes.size() < 2) {
        return;
    }
    RestEnlargement plan(instance, wholes);
    for (int pass = 0; pass < passes; ++pass) {
        const std::optional<Exchange> best = plan.bestExchange();
        if (!best) {
            return;
        }
        plan.apply(*best);
        if (plan.removeEmptyTarget()) {
            return;
        }
    }
}

Wholes windowReportOrder(const CuttingInstance& instance, const Wholes& wholes) {
    // Counts by type largest first compare as the sizes largest first do.
    Wholes ordered = wholes;
    std::sort(ordered.begin(), ordered.end(), std::greater<>());
    // The pattern with the largest rest goes last with its copies, so identical wholes stay
    // together; among equal rests the last in order.
    std::size_t last = 0;
    for (std::size_t w = 1; w < ordered.size(); ++w) {
        if (restOf(instance, ordered[w]) >= restOf(instance, ordered[last])) {
            last = w;
        }
    }
    if (!ordered.empty()) {
        const StockPattern lastPattern = ordered[last];
        std::stable_partition(ordered.begin(), ordered.end(), [&lastPattern](const auto& p) {
            return p != lastPattern;
        });
    }
    return ordered;
}

Wholes cutListReportOrder(Wholes wholes) {
    std::sort(wholes.begin(), wholes.end(), [](const StockPattern& a, const StockPattern& b) {
        if (a.stock != b.stock) {
            return a.stock < b.stock;
        }
        return a.counts > b.counts;
    });
    return wholes;
}

}  // namespace spaltwerk::minimum
