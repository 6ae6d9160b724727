#include "branch_and_price.h"

#include <cmath>
#include <set>

#include "column_generation.h"
#include "dual_bound.h"
#include "plan_building.h"
#include "restricted_master.h"

namespace spaltwerk::minimum {

namespace {

constexpr double kIntegral = 1e-6;

double fractionOf(double value) {
    return value - std::floor(value);
}

bool isIntegral(double value) {
    const double fraction = fractionOf(value);
    return fraction < kIntegral || fraction > 1.0 - kIntegral;
}

// One bound that a branch sets, and what it was before, to be undone when the branch is left.
struct BoundChange {
    bool onStock = false;
    std::size_t index = 0;  // the stock type or the column
    double lower = 0.0;
    double upper = 0.0;
    double oldLower = 0.0;
    double oldUpper = 0.0;
};

// How a node divides: the bounds of its two children, the one to try first first.
struct Branching {
    BoundChange first;
    BoundChange second;
};

class Search {
  public:
    Search(const CuttingInstance& instance, const std::vector<StockPattern>& columns,
           std::int64_t incumbentCost, SearchWork& work)
        : instance_(instance),
          open_(wholeProblem(instance)),
          work_(work),
          limits_(work.limits),
          grid_(costGrid(instance)),
          master_(instance, open_.demand, open_.stockLeft, true),
          excluded_(instance.stocks.size()),
          incumbentCost_(incumbentCost) {
        master_.addAll(columns);
    }

    BranchAndPriceResult run() {
        explore(0);
        return {std::move(found_), !stopped_ && !incomplete_};
    }

  private:
    // The node under the current bounds and all below it; parentBound holds for all of them.
    void explore(std::int64_t parentBound) {
        if (nodes_++ >= limits_.branchNodes || work_.exhausted()) {
            stopped_ = true;
            return;
        }
        const std::optional<std::int64_t> bound = solveNode(parentBound);
        if (!bound || *bound >= incumbentCost_) {
            return;
        }
        const std::vector<double> usage = master_.usage();
        offer(roundedDownPlan(instance_, master_.columns(), usage, incumbentCost_));
        if (*bound >= incumbentCost_) {
            return;
        }
        // Where the node's relaxation was not solved to the end, an integral solution is a plan
        // but no proof that its branches hold nothing cheaper.
        if (master_.artificialUse() <= kIntegral && takeIfIntegral(usage)) {
            return;
        }
        const std::optional<Branching> branching = chooseBranching(usage);
        if (!branching) {
            return;
        }
        for (const BoundChange& change : {branching->first, branching->second}) {
            apply(change);
            explore(*bound);
            undo(change);
            if (stopped_ || *bound >= incumbentCost_) {
                return;
            }
        }
    }

    // Column generation under the node's bounds: its rounded-up relaxation where it converged.
    // Where it did not, within the limits, the parent's bound still holds, but the search is no
    // longer a proof. The artificial columns keep every node's program feasible.
    std::optional<std::int64_t> solveNode(std::int64_t parentBound) {
        while (master_.solve()) {
            const Duals program = master_.duals();
            const PricingRound round(instance_, open_, program, master_, work_, &excluded_);
            if (round.converged()) {
                return std::max(parentBound, roundedBound(master_.objective(), grid_));
            }
            const std::vector<StockPattern> improving =
                round.improving(instance_, program, master_);
            if (static_cast<int>(master_.columns().size()) >= limits_.columns ||
                improving.empty()) {
                incomplete_ = true;
                return parentBound;
            }
            master_.addAll(improving);
        }
        incomplete_ = true;
        return std::nullopt;
    }

    bool takeIfIntegral(const std::vector<double>& usage) {
        std::vector<int> counts(usage.size());
        for (std::size_t c = 0; c < usage.size(); ++c) {
            if (!isIntegral(usage[c])) {
                return false;
            }
            counts[c] = static_cast<int>(std::lround(usage[c]));
        }
        offer(wholesFromColumns(instance_, master_.columns(), counts));
        return true;
    }

    void offer(std::optional<Wholes> plan) {
        if (plan && costOf(instance_, *plan) < incumbentCost_ && isPlanOf(instance_, *plan)) {
            incumbentCost_ = costOf(instance_, *plan);
            found_ = std::move(plan);
        }
    }

    // First the stock type whose use is furthest from a whole number, the child nearer its use
    // first; then the column of the largest fraction, rounded up first, as a dive would.
    std::optional<Branching> chooseBranching(const std::vector<double>& usage) {
        std::optional<Branching> best;
        double furthest = kIntegral;
        for (std::size_t s = 0; s < instance_.stocks.size(); ++s) {
            const double use = master_.stockUse(s);
            const double fraction = fractionOf(use);
            const double distance = std::min(fraction, 1.0 - fraction);
            if (distance > furthest) {
                furthest = distance;
                const double lower = master_.stockLower(s);
                const double upper = master_.stockUpper(s);
                const double down = std::floor(use);
                const BoundChange below{true, s, lower, down, lower, upper};
                const BoundChange above{true, s, down + 1.0, upper, lower, upper};
                best = fraction >= 0.5 ? Branching{above, below} : Branching{below, above};
            }
        }
        if (best) {
            return best;
        }
        double largest = kIntegral;
        for (std::size_t c = 0; c < usage.size(); ++c) {
            const double fraction = fractionOf(usage[c]);
            if (fraction > largest && fraction < 1.0 - kIntegral) {
                largest = fraction;
                const double lower = master_.columnLower(c);
                const double upper = master_.columnUpper(c);
                const double down = std::floor(usage[c]);
                best = Branching{{false, c, down + 1.0, upper, lower, upper},
                                 {false, c, lower, down, lower, upper}};
            }
        }
        return best;
    }

    void apply(const BoundChange& change) {
        if (change.onStock) {
            master_.setStockBounds(change.index, change.lower, change.upper);
            return;
        }
        master_.setColumnBounds(change.index, change.lower, change.upper);
        updateExclusion(change.index, change.upper);
    }

    void undo(const BoundChange& change) {
        if (change.onStock) {
            master_.setStockBounds(change.index, change.oldLower, change.oldUpper);
            return;
        }
        master_.setColumnBounds(change.index, change.oldLower, change.oldUpper);
        updateExclusion(change.index, change.oldUpper);
    }

    // A column bounded from above stays in the program but out of pricing, which would
    // otherwise offer it again instead of the best other pattern.
    void updateExclusion(std::size_t column, double upper) {
        const StockPattern& pattern = master_.columns()[column];
        if (upper == kUnbounded) {
            excluded_[pattern.stock].erase(pattern.counts);
        } else {
            excluded_[pattern.stock].insert(pattern.counts);
        }
    }

    const CuttingInstance& instance_;
    const OpenProblem open_;
    SearchWork& work_;
    const WorkLimits& limits_;
    const std::int64_t grid_;
    RestrictedMaster master_;
    std::vector<std::set<TypeCounts>> excluded_;
    std::int64_t incumbentCost_;
    std::optional<Wholes> found_;
    long nodes_ = 0;
    bool stopped_ = false;     // the node limit was reached
    bool incomplete_ = false;  // some node's relaxation was not solved to the end
};

}  // namespace

BranchAndPriceResult branchAndPrice(const CuttingInstance& instance,
                                    const std::vector<StockPattern>& columns,
                                    std::int64_t incumbentCost, SearchWork& work) {
    return Search(instance, columns, incumbentCost, work).run();
}

}  // namespace spaltwerk::minimum
