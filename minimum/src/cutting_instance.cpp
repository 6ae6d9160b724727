/*
 * Answers the basic questions about a job and its plans: what demand and stock a problem opens
 * with, whether a pattern is allowed, and what a whole or a plan holds, costs and leaves over. The
 * functions keep no state and only read the instance. Counts and demand run parallel to
 * instance.types, stock vectors to instance.stocks. They are indexed without a range check, except
 * that isPlanOf compares the sizes before it hands a whole to fits.
 */
#include "cutting_instance.h"

#include <algorithm>
#include <numeric>

namespace spaltwerk::minimum {

std::vector<int> demandOf(const CuttingInstance& instance) {
    std::vector<int> demand;
    demand.reserve(instance.types.size());
    for (const PartType& type : instance.types) {
        demand.push_back(type.count);
    }
    return demand;
}

std::vector<std::optional<int>> stockCountsOf(const CuttingInstance& instance) {
    std::vector<std::optional<int>> counts;
    counts.reserve(instance.stocks.size());
    for (const StockType& stock : instance.stocks) {
        // An unlimited stock type stays an empty optional, which is how available and dualBound
        // tell it from one that is used up (0).
        counts.push_back(stock.count);
    }
    return counts;
}

bool OpenProblem::done() const {
    // Holds for a problem without part types too, since all_of is true on an empty range.
    return std::all_of(demand.begin(), demand.end(), [](int parts) { return parts == 0; });
}

OpenProblem wholeProblem(const CuttingInstance& instance) {
    return {demandOf(instance), stockCountsOf(instance)};
}

bool fits(const CuttingInstance& instance, const StockPattern& pattern) {
    std::int64_t length = 0;
    std::int64_t pieces = 0;
    for (std::size_t i = 0; i < instance.types.size(); ++i) {
        // A negative count would shorten the sums and could hide that the other pieces do not fit.
        if (pattern.counts[i] < 0) {
            return false;
        }
        length += pattern.counts[i] * instance.types[i].length;
        pieces += pattern.counts[i];
    }
    if (!instance.stocks[pattern.stock].rule.fits(length, pieces)) {
        return false;
    }
    // Asked apart, so that a job where every part may lie on every stock type pays nothing.
    for (std::size_t i = 0; i < instance.types.size() && !instance.allowed.empty(); ++i) {
        if (pattern.counts[i] > 0 && !instance.mayCut(i, pattern.stock)) {
            return false;
        }
    }
    return true;
}

// With capacity 100, no tight piece limit and demand 2 of length 30 and 3 of length 45, both short
// pieces go in (60), the remaining 40 holds no piece of 45, and the result is 2.
int mostPiecesPerWhole(const CuttingInstance& instance, std::size_t stock,
                       const std::vector<int>& demand) {
    const engine::WholeRule& rule = instance.stocks[stock].rule;
    std::vector<std::size_t> shortestFirst(instance.types.size());
    std::iota(shortestFirst.begin(), shortestFirst.end(), std::size_t{0});
    std::stable_sort(shortestFirst.begin(), shortestFirst.end(), [&instance](auto a, auto b) {
        return instance.types[a].length < instance.types[b].length;
    });
    const std::int64_t limit = rule.maxPieces;
    std::int64_t length = 0;
    std::int64_t pieces = 0;
    for (const std::size_t t : shortestFirst) {
        if (!instance.mayCut(t, stock)) {
            continue;
        }
        const std::int64_t each = instance.types[t].length;
        // Once the piece limit is reached, take is 0 for the remaining types and the loop runs out
        // without adding more.
        std::int64_t take = std::min<std::int64_t>(demand[t], limit - pieces);
        if (take <= 0) {
            continue;
        }
        if (pieces == 0) {
            // The first piece counts whatever its length: a whole holds at least one.
            length += each;
            ++pieces;
            --take;
        }
        // Pieces of zero or negative length use up no room, so only the demand and the piece limit
        // bound them; the test also keeps the division from meeting a zero.
        if (each > 0) {
            const std::int64_t room = rule.capacity() - length;
            const std::int64_t fitting = room < 0 ? 0 : room / each;
            if (fitting < take) {
                // The types still to come are at least as long, so where this one runs out of room
                // none of them fits either.
                return static_cast<int>(pieces + fitting);
            }
        }
        length += take * each;
        pieces += take;
    }
    return static_cast<int>(pieces);
}

// Sums what the search minimises. With a priceScale above 1 this differs from priceOf: two wholes
// of price 3 at scale 11 cost 2 * 34 = 68, while their price is 6.
std::int64_t costOf(const CuttingInstance& instance, const Wholes& wholes) {
    std::int64_t cost = 0;
    for (const StockPattern& whole : wholes) {
        cost += instance.stocks[whole.stock].cost;
    }
    return cost;
}

WholeLoad loadOf(const CuttingInstance& instance, const StockPattern& whole) {
    WholeLoad load;
    for (std::size_t t = 0; t < whole.counts.size(); ++t) {
        load.length += whole.counts[t] * instance.types[t].length;
        load.pieces += whole.counts[t];
    }
    return load;
}

std::int64_t priceOf(const CuttingInstance& instance, const Wholes& wholes) {
    std::int64_t price = 0;
    for (const StockPattern& whole : wholes) {
        price += instance.stocks[whole.stock].price;
    }
    return price;
}

std::int64_t restOf(const CuttingInstance& instance, const StockPattern& whole) {
    std::int64_t sizes = 0;
    std::int64_t pieces = 0;
    for (std::size_t t = 0; t < whole.counts.size(); ++t) {
        // Sizes without the loss per cut, unlike loadOf; for a cut list's rest the rule also gets
        // the number of pieces.
        sizes += whole.counts[t] * instance.types[t].size;
        pieces += whole.counts[t];
    }
    const engine::WholeRule& rule = instance.stocks[whole.stock].rule;
    return instance.restMeasure == RestMeasure::Leftover ? rule.leftover(sizes, pieces)
                                                         : rule.rest(sizes);
}

bool isPlanOf(const CuttingInstance& instance, const Wholes& wholes) {
    TypeCounts placed(instance.types.size(), 0);
    std::vector<int> used(instance.stocks.size(), 0);
    for (const StockPattern& whole : wholes) {
        // The order matters: fits indexes by stock and by type, so both must be in range before it
        // is called.
        if (whole.stock >= instance.stocks.size() ||
            whole.counts.size() != instance.types.size() || !fits(instance, whole)) {
            return false;
        }
        ++used[whole.stock];
        for (std::size_t i = 0; i < whole.counts.size(); ++i) {
            placed[i] += whole.counts[i];
        }
    }
    for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
        if (instance.stocks[s].count && used[s] > *instance.stocks[s].count) {
            return false;
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Surplus pieces fail as much as missing ones, so a mere covering of the demand is not a
        // plan.
        if (placed[i] != instance.types[i].count) {
            return false;
        }
    }
    return true;
}

std::int64_t costGrid(const CuttingInstance& instance) {
    // gcd(0, x) is x, so 0 is the neutral start. Prices 2 and 4 have the grid 2, but scaled by 11
    // and one more they cost 23 and 45, whose grid is only 1.
    std::int64_t grid = 0;
    for (const StockType& stock : instance.stocks) {
        grid = std::gcd(grid, stock.cost);
    }
    return grid;
}

std::int64_t priceGrid(const CuttingInstance& instance) {
    std::int64_t grid = 0;
    for (const StockType& stock : instance.stocks) {
        grid = std::gcd(grid, stock.price);
    }
    return grid;
}

}  // namespace spaltwerk::minimum
