/*
 * Builds plans by direct construction: from the parts alone, from a relaxation's fractional usage,
 * or from integer counts over columns. Where an OpenProblem is worked off, its demand and
 * stockLeft fall in step with the wholes cut, so a later step sees just what remains.
 * roundedDownPlan cuts whole uses first and hands the remainder to greedyPlan, while
 * wholesFromColumns starts with pieces enough or too many and takes the surplus off. Pieces are
 * taken in the order of instance.types, which is relied on and not sorted here.
 */
#include "plan_building.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace spaltwerk::minimum {

// The tolerance absorbs floating-point error from the solver: 2.9999999999 counts as 3, while
// 2.999 stays 2.
int wholeUses(double usage) {
    return static_cast<int>(std::floor(usage + 1e-9));
}

// The column with no more of each type than is still open; empty when that does not fit, or
// when its stock type is used up.
std::optional<StockPattern> cappedToOpen(const CuttingInstance& instance,
                                         const StockPattern& column, const OpenProblem& open) {
    if (!open.available(column.stock)) {
        return std::nullopt;
    }
    StockPattern capped{column.stock, TypeCounts(column.counts.size())};
    bool any = false;
    for (std::size_t t = 0; t < column.counts.size(); ++t) {
        // With counts {2, 1} and open demand {1, 0} the capped pattern is {1, 0}.
        capped.counts[t] = std::min(column.counts[t], open.demand[t]);
        any = any || capped.counts[t] > 0;
    }
    // A pattern without pieces is refused, as cutting it would use up stock and close no part. The
    // fit is tested again because dropping pieces of negative length makes a whole longer.
    if (!any || !fits(instance, capped)) {
        return std::nullopt;
    }
    return capped;
}

// Lowers open and extends wholes together, so both describe the same state on return. With 2
// pieces of one type in the column, 5 open and times 4, two full copies are cut, then one capped
// to a single piece; the fourth finds nothing open, and the result is 3.
int cutColumn(const CuttingInstance& instance, const StockPattern& column, int times,
              OpenProblem& open, Wholes& wholes) {
    // Whole copies while the open parts and the stock allow, all at once; then capped ones.
    int whole = times;
    for (std::size_t t = 0; t < column.counts.size(); ++t) {
        if (column.counts[t] > 0) {
            whole = std::min(whole, open.demand[t] / column.counts[t]);
        }
    }
    // An empty stockLeft entry means there is no limit, so the count then depends on the demand
    // alone.
    if (const std::optional<int>& left = open.stockLeft[column.stock]) {
        whole = std::min(whole, std::max(*left, 0));
    }
    if (whole > 0 && fits(instance, column)) {
        for (std::size_t t = 0; t < column.counts.size(); ++t) {
            open.demand[t] -= whole * column.counts[t];
        }
        if (std::optional<int>& left = open.stockLeft[column.stock]) {
            *left -= whole;
        }
        wholes.insert(wholes.end(), static_cast<std::size_t>(whole), column);
    } else {
        // The count worked out above may be positive although the column itself does not fit.
        // Nothing was cut then, so the capped copies below must start from 0.
        whole = 0;
    }
    int cut = whole;
    for (; cut < times; ++cut) {
        // Capped anew for each copy, since the copy before it has lowered the open parts. This
        // whole is a pattern and hides the outer count of the same name.
        const std::optional<StockPattern> whole = cappedToOpen(instance, column, open);
        if (!whole) {
            break;
        }
        for (std::size_t t = 0; t < open.demand.size(); ++t) {
            open.demand[t] -= whole->counts[t];
        }
        if (std::optional<int>& left = open.stockLeft[column.stock]) {
            --*left;
        }
        wholes.push_back(*whole);
    }
    return cut;
}

// usage runs parallel to columns. A plan that costs exactly beat is refused as well, so a result
// is a strict gain.
std::optional<Wholes> roundedDownPlan(const CuttingInstance& instance,
                                      const std::vector<StockPattern>& columns,
                                      const std::vector<double>& usage, std::int64_t beat) {
    // The columns used whole are cut as they are, so that their cost is known before a plan of
    // many wholes is written out only to be thrown away.
    OpenProblem open = wholeProblem(instance);
    std::vector<std::pair<std::size_t, int>> cut;
    std::int64_t cost = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Earlier columns take their parts first. If two columns each hold one piece of a type
        // with demand 1 and both are used once, the second gets min(1, 0 / 1) = 0 and is skipped.
        int times = wholeUses(usage[c]);
        for (std::size_t t = 0; t < columns[c].counts.size() && times > 0; ++t) {
            if (columns[c].counts[t] > 0) {
                times = std::min(times, open.demand[t] / columns[c].counts[t]);
            }
        }
        if (const std::optional<int>& left = open.stockLeft[columns[c].stock]) {
            times = std::min(times, std::max(*left, 0));
        }
        if (times <= 0) {
            continue;
        }
        for (std::size_t t = 0; t < columns[c].counts.size(); ++t) {
            open.demand[t] -= times * columns[c].counts[t];
        }
        if (std::optional<int>& left = open.stockLeft[columns[c].stock]) {
            *left -= times;
        }
        cut.emplace_back(c, times);
        cost += times * instance.stocks[columns[c].stock].cost;
    }
    // The parts behind the fractions are still open here: a usage of 2.7 cuts two copies at most
    // and leaves what the 0.7 stood for to the greedy plan.
    GreedyPlan rest = greedyPlan(instance, std::move(open));
    if (!rest.complete() || cost + costOf(instance, rest.wholes) >= beat) {
        return std::nullopt;
    }
    Wholes wholes;
    for (const auto& [c, times] : cut) {
        wholes.insert(wholes.end(), static_cast<std::size_t>(times), columns[c]);
    }
    wholes.insert(wholes.end(), rest.wholes.begin(), rest.wholes.end());
    return wholes;
}

// Works with the first stock type alone and ignores any count it has. lengths and pieces run
// parallel to wholes, so each entry must be added to all three together.
Wholes firstFitDecreasing(const CuttingInstance& instance) {
    const engine::WholeRule& rule = instance.stocks[0].rule;
    Wholes wholes;
    std::vector<std::int64_t> lengths;
    std::vector<int> pieces;
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        const std::int64_t length = instance.types[t].length;
        for (int piece = 0; piece < instance.types[t].count; ++piece) {
            std::size_t w = 0;
            while (w < wholes.size() && !rule.fits(lengths[w] + length, pieces[w] + 1)) {
                ++w;
            }
            // No whole took the piece, so w is now the index of the one added here, and the
            // updates below serve both cases. The piece goes in without a test, which relies on
            // every piece fitting alone.
            if (w == wholes.size()) {
                wholes.push_back({0, TypeCounts(instance.types.size(), 0)});
                lengths.push_back(0);
                pieces.push_back(0);
            }
            ++wholes[w].counts[t];
            lengths[w] += length;
            ++pieces[w];
        }
    }
    return wholes;
}

namespace {

// A whole of the stock type filled greedily from the open parts: the largest first, as many
// of each as fit. Empty where not even one piece fits.
StockPattern greedyFilling(const CuttingInstance& instance, std::size_t stock,
                           const std::vector<int>& open) {
    const engine::WholeRule& rule = instance.stocks[stock].rule;
    StockPattern pattern{stock, TypeCounts(instance.types.size(), 0)};
    std::int64_t length = 0;
    std::int64_t pieces = 0;
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        if (!instance.mayCut(t, stock)) {
            continue;
        }
        const std::int64_t each = instance.types[t].length;
        // Starts from the most that the open parts and the piece limit allow; the length can only
        // lower it further.
        std::int64_t take = std::min<std::int64_t>(open[t], rule.maxPieces - pieces);
        // A length of zero cannot be divided by, and a negative one frees room instead of taking
        // it, so such types are bounded by the line above alone. With capacity 1000, length 700
        // and pieces of 120, 300 / 120 gives 2.
        if (each > 0) {
            take = std::min(take, std::max<std::int64_t>(rule.capacity() - length, 0) / each);
        }
        // The rule decides on the full number at once. Where it refuses, the type is left out and
        // the later types still get their turn.
        if (take > 0 && rule.fits(length + take * each, pieces + take)) {
            pattern.counts[t] = static_cast<int>(take);
            length += take * each;
            pieces += take;
        }
    }
    return pattern;
}

// Adds up size, the measure greedyPlan sets the cost against, whereas fitting is judged by length.
std::int64_t sizesOf(const CuttingInstance& instance, const StockPattern& pattern) {
    std::int64_t sizes = 0;
    for (std::size_t t = 0; t < pattern.counts.size(); ++t) {
        sizes += pattern.counts[t] * instance.types[t].size;
    }
    return sizes;
}

}  // namespace

bool GreedyPlan::complete() const {
    return std::all_of(open.begin(), open.end(), [](int parts) { return parts == 0; });
}

GreedyPlan greedyPlan(const CuttingInstance& instance) {
    return greedyPlan(instance, wholeProblem(instance));
}

// Every round either cuts a whole with at least one open piece or returns, so the loop ends.
// problem is the function's own copy: its demand moves into plan.open, and left refers to what
// stays in it.
GreedyPlan greedyPlan(const CuttingInstance& instance, OpenProblem problem) {
    GreedyPlan plan{{}, std::move(problem.demand)};
    std::vector<int>& open = plan.open;
    std::vector<std::optional<int>>& left = problem.stockLeft;
    while (!plan.complete()) {
        std::optional<StockPattern> best;
        double bestRatio = 0.0;
        for (std::size_t s = 0; s < instance.stocks.size(); ++s) {
            if (left[s] && *left[s] == 0) {
                continue;
            }
            StockPattern filling = greedyFilling(instance, s, open);
            const std::int64_t sizes = sizesOf(instance, filling);
            // Covers the filling without pieces and keeps the division below from a zero divisor.
            if (sizes <= 0) {
                continue;
            }
            // Cost per length of parts; more length first among equal ratios.
            const double ratio =
                static_cast<double>(instance.stocks[s].cost) / static_cast<double>(sizes);
            // Cost 10 for 50 and cost 20 for 100 both give 0.2, and the second wins for its
            // greater size. On a full tie the earlier stock type stays.
            if (!best || ratio < bestRatio ||
                (ratio == bestRatio && sizes > sizesOf(instance, *best))) {
                best = std::move(filling);
                bestRatio = ratio;
            }
        }
        // No stock type that is left can take an open piece: the plan goes back incomplete, with
        // the parts it lacks in open.
        if (!best) {
            return plan;
        }
        // The best filling has at least one piece, so this start value is always lowered. With 7
        // open and 3 in the filling it is cut twice at once, and the last piece waits for a new
        // filling.
        int times = std::numeric_limits<int>::max();
        for (std::size_t t = 0; t < open.size(); ++t) {
            if (best->counts[t] > 0) {
                times = std::min(times, open[t] / best->counts[t]);
            }
        }
        if (left[best->stock]) {
            times = std::min(times, *left[best->stock]);
            *left[best->stock] -= times;
        }
        for (std::size_t t = 0; t < open.size(); ++t) {
            open[t] -= times * best->counts[t];
        }
        plan.wholes.insert(plan.wholes.end(), static_cast<std::size_t>(times), *best);
    }
    return plan;
}

std::optional<Wholes> wholesFromColumns(const CuttingInstance& instance,
                                        const std::vector<StockPattern>& columns,
                                        const std::vector<int>& counts) {
    Wholes wholes;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // A negative count is taken as 0, since the cast would turn it into a huge number of
        // copies.
        wholes.insert(wholes.end(), static_cast<std::size_t>(std::max(counts[c], 0)), columns[c]);
    }
    for (std::size_t t = 0; t < instance.types.size(); ++t) {
        // Counts up from minus the demand: 5 wanted and two wholes with 3 each give -5 + 6 = 1
        // piece too many.
        int surplus = -instance.types[t].count;
        for (const StockPattern& whole : wholes) {
            surplus += whole.counts[t];
        }
        if (surplus < 0) {
            return std::nullopt;
        }
        // From the last wholes first; a piece of positive length always comes off.
        for (auto whole = wholes.rbegin(); whole != wholes.rend() && surplus > 0; ++whole) {
            while (whole->counts[t] > 0 && surplus > 0) {
                --whole->counts[t];
                const bool empty = std::all_of(whole->counts.begin(), whole->counts.end(),
                                               [](int pieces) { return pieces == 0; });
                // A whole without pieces passes untested because it is erased at the end.
                // Otherwise the piece is put back when the whole no longer fits without it, and
                // the search goes on with the whole before.
                if (!empty && !fits(instance, *whole)) {
                    ++whole->counts[t];
                    break;
                }
                --surplus;
            }
        }
        if (surplus > 0) {
            return std::nullopt;
        }
    }
    // Erased only after all types are done, so that the loops above walk over an unchanged list.
    std::erase_if(wholes, [](const StockPattern& whole) {
        return std::all_of(whole.counts.begin(), whole.counts.end(),
                           [](int pieces) { return pieces == 0; });
    });
    return wholes;
}

PatternUse distinctPatterns(const Wholes& wholes) {
    PatternUse use;
    std::map<StockPattern, std::size_t> index;
    for (const StockPattern& whole : wholes) {
        // The size before the insertion is the position the new pattern is about to get, so index
        // always points into use.patterns. Wholes A, B, A give the patterns A, B with counts 2, 1.
        const auto [known, added] = index.try_emplace(whole, use.patterns.size());
        if (added) {
            use.patterns.push_back(whole);
            use.counts.push_back(1);
        } else {
            ++use.counts[known->second];
        }
    }
    return use;
}

}  // namespace spaltwerk::minimum
