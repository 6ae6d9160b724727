#include <spaltwerk/minimum/cut_list_solver.h>

#include <algorithm>
#include <numeric>

#include "cutting_instance.h"
#include "largest_rest.h"
#include "pattern_reduction.h"
#include "plan_building.h"
#include "plan_search.h"

namespace spaltwerk::minimum {

namespace {

// The cut list as the models see it, and which part each of the models' types is. Costs are
// counted in steps of their greatest common divisor, so that the linear programs work with
// small numbers.
struct CutListInstance {
    CuttingInstance instance;
    std::vector<std::size_t> partOfType;
    std::vector<std::size_t> stockOfStock;  // the cut list's stock type of each of the models' 
    std::int64_t costStep = 1;  // thousandths
};

// Among plans of one price the fewer wholes: each whole costs its price scaled by more than the
// most wholes a plan can have, and one more. Where a single stock type has its price, the price
// counts the wholes already; where the scaled costs could overflow, ties stay as they fall.
// Returns whether there are ties to break.
bool countFewerWholesFirst(CuttingInstance& instance) {
    std::int64_t mostPrice = 0;
    bool anyFree = false;
    for (const StockType& stock : instance.stocks) {
        mostPrice = std::max(mostPrice, stock.price);
        anyFree = anyFree || stock.price == 0;
    }
    const std::int64_t scale = static_cast<std::int64_t>(instance.parts) + 1;
    const double mostPlanCost = (static_cast<double>(mostPrice) * static_cast<double>(scale) + 1) *
                                static_cast<double>(instance.parts);
    if ((instance.stocks.size() < 2 && !anyFree) || mostPlanCost > 1e18) {
        return false;
    }
    instance.priceScale = scale;
    for (StockType& stock : instance.stocks) {
        stock.cost = stock.price * scale + 1;
    }
    return true;
}

// The cheapest plan found, then one of no more price with fewer wholes where the relaxation of
// the scaled costs and its rounding find one: neither dives nor branch and price for that, since
// the price is what the bound speaks of.
Wholes fewerWholesAtNoMorePrice(const CuttingInstance& instance, Wholes cheapest,
                                const WorkLimits& limits) {
    CuttingInstance ties = instance;
    if (!countFewerWholesFirst(ties)) {
        return cheapest;
    }
    WorkLimits tieLimits = limits;
    tieLimits.diveSteps = 0;
    tieLimits.branchNodes = 0;
    const PlanSearchResult searched = searchCheapestPlan(ties, cheapest, tieLimits);
    if (searched.plan && priceOf(instance, *searched.plan) <= priceOf(instance, cheapest) &&
        searched.plan->size() < cheapest.size()) {
        return *searched.plan;
    }
    return cheapest;
}

// The parts and stock of one material as the models see them.
CutListInstance instanceOf(const engine::CheckedCutList& checked, std::size_t material) {
    const engine::CutList& cutList = checked.cutList();
    CutListInstance made;
    CuttingInstance& instance = made.instance;
    instance.restMeasure = RestMeasure::Leftover;
    std::int64_t parts = 0;
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (checked.materialOfPart(p) == material) {
            parts += cutList.parts[p].count;
        }
    }
    std::int64_t step = 0;
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (checked.materialOfStock(s) == material) {
            step = std::gcd(step, engine::costOf(cutList.stock[s]).thousandths);
            made.stockOfStock.push_back(s);
        }
    }
    made.costStep = std::max<std::int64_t>(step, 1);
    for (const std::size_t s : made.stockOfStock) {
        const engine::StockType& stock = cutList.stock[s];
        std::optional<int> count;
        if (stock.count) {
            // No plan needs more wholes than parts.
            count = static_cast<int>(std::min(*stock.count, parts));
        }
        const std::int64_t price = engine::costOf(stock).thousandths / made.costStep;
        instance.stocks.push_back({checked.wholeRule(s), count, price, price});
    }
    std::vector<std::size_t> order;
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (checked.materialOfPart(p) == material && cutList.parts[p].count > 0) {
            order.push_back(p);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&cutList](std::size_t a, std::size_t b) {
        return cutList.parts[a].size > cutList.parts[b].size;
    });
    const engine::Material& settings = checked.materials()[material];
    bool restricted = false;
    for (const std::size_t p : order) {
        const engine::PartType& part = cutList.parts[p];
        instance.types.push_back({part.size.thousandths,
                                  part.size.thousandths + settings.lossPerCut.thousandths,
                                  static_cast<int>(part.count)});
        instance.parts += static_cast<int>(part.count);
        made.partOfType.push_back(p);
        for (const std::size_t s : made.stockOfStock) {
            instance.allowed.push_back(checked.mayCut(p, s));
            restricted = restricted || !instance.allowed.back();
        }
    }
    if (!restricted) {
        instance.allowed.clear();  // every part on every stock type: nothing to ask
    }
    return made;
}

void appendWholes(const CutListInstance& made, const Wholes& wholes, engine::CutPlan& plan) {
    for (const StockPattern& whole : cutListReportOrder(wholes)) {
        engine::CutWhole& cut = plan.wholes.emplace_back();
        cut.stock = made.stockOfStock[whole.stock];
        for (std::size_t t = 0; t < whole.counts.size(); ++t) {
            cut.pieces.insert(cut.pieces.end(), static_cast<std::size_t>(whole.counts[t]),
                              made.partOfType[t]);
        }
    }
}

StockShortage shortageOf(const CutListInstance& made, bool proven) {
    const GreedyPlan greedy = greedyPlan(made.instance);
    StockShortage shortage;
    shortage.proven = proven;
    for (std::size_t t = 0; t < greedy.open.size(); ++t) {
        if (greedy.open[t] > 0) {
            shortage.leftOver.push_back({made.partOfType[t], greedy.open[t]});
        }
    }
    if (shortage.leftOver.empty()) {
        // The greedy plan held everything where the search found nothing: impossible, as it
        // starts from it; say at least which part is hardest to place.
        shortage.leftOver.push_back({made.partOfType.front(), 1});
    }
    return shortage;
}

// One material's plan: its wholes and its bounds, or its shortage.
struct MaterialOutcome {
    std::optional<Wholes> wholes;
    std::int64_t lowerBound = 0;
    int patternsLowerBound = 0;
    bool infeasible = false;
};

MaterialOutcome solveMaterial(const CuttingInstance& instance, const WorkLimits& limits) {
    GreedyPlan greedy = greedyPlan(instance);
    std::optional<Wholes> start;
    if (greedy.complete()) {
        start = std::move(greedy.wholes);
    }
    PlanSearchResult searched = searchCheapestPlan(instance, start, limits);
    if (!searched.plan) {
        return {std::nullopt, searched.lowerBound, 0, searched.infeasible};
    }
    // The price settled, the fewest saw setups at it.
    const FewestPatterns fewest = fewestPatterns(
        instance, fewerWholesAtNoMorePrice(instance, std::move(*searched.plan), limits), limits);
    return {fewest.plan, searched.lowerBound, fewest.lowerBound, false};
}

}  // namespace

CutListOutcome solveCutList(const engine::CheckedCutList& cutList, const WorkLimits& limits) {
    const std::size_t materials = cutList.materials().size();
    engine::CutPlan plan;
    std::vector<engine::Decimal> lowerBounds(materials);
    std::vector<std::int64_t> patternsLowerBounds(materials, 0);
    StockShortage shortage;
    bool short_ = false;
    bool shortProven = true;
    for (std::size_t m = 0; m < materials; ++m) {
        const CutListInstance made = instanceOf(cutList, m);
        if (made.partOfType.empty()) {
            continue;  // stock that no part needs
        }
        const MaterialOutcome outcome = solveMaterial(made.instance, limits);
        if (!outcome.wholes) {
            StockShortage leftOver = shortageOf(made, outcome.infeasible);
            shortage.leftOver.insert(shortage.leftOver.end(), leftOver.leftOver.begin(),
                                     leftOver.leftOver.end());
            short_ = true;
            shortProven = shortProven && leftOver.proven;
            continue;
        }
        appendWholes(made, *outcome.wholes, plan);
        lowerBounds[m].thousandths = outcome.lowerBound * made.costStep;
        patternsLowerBounds[m] = outcome.patternsLowerBound;
    }
    if (short_) {
        std::sort(shortage.leftOver.begin(), shortage.leftOver.end(),
                  [](const engine::PartCount& a, const engine::PartCount& b) {
                      return a.part < b.part;
                  });
        shortage.proven = shortProven;
        return shortage;
    }
    return engine::checkCutPlan(cutList, std::move(plan), lowerBounds, patternsLowerBounds);
}

}  // namespace spaltwerk::minimum
