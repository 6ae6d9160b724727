/*
 * Searches all ways to cut a small list for the cheapest plan, and among equally cheap ones for
 * the fewest distinct patterns. extend fixes one open piece and a stock type for the next whole,
 * fill chooses the pieces that go with it, and each whole that fits leads back to extend. Both
 * change the same counts of stock and open parts, so each step undoes its change before the next
 * is tried.
 */
#include "exhaustive_cut_list.h"

#include <algorithm>
#include <vector>

namespace spaltwerk::minimum::testing {

namespace {

class Enumeration {
  public:
    explicit Enumeration(const engine::CheckedCutList& checked)
        : checked_(checked), cutList_(checked.cutList()) {
        for (const engine::StockType& stock : cutList_.stock) {
            // Each whole takes at least one piece, so 1000 cannot run out for a list of up to 1000
            // pieces.
            left_.push_back(stock.count ? *stock.count : 1000);
        }
        for (const engine::PartType& part : cutList_.parts) {
            open_.push_back(part.count);
        }
    }

    std::optional<LeastPlan> least() {
        extend(0);
        return best_;
    }

  private:
    // Every way on from the wholes chosen so far, which cost cost.
    void extend(std::int64_t cost) {
        // open_.size() means that nothing is open. Some whole has to hold the piece found here, so
        // fixing it loses no plan and spares many orders of the same wholes.
        std::size_t largest = open_.size();
        for (std::size_t p = 0; p < open_.size(); ++p) {
            if (open_[p] > 0 &&
                (largest == open_.size() || cutList_.parts[p].size > cutList_.parts[largest].size)) {
                largest = p;
            }
        }
        if (largest == open_.size()) {
            // Sorted as a copy, because chosen_ must keep its order for pop_back. Two wholes {2,
            // 0} and one {0, 1} of the same stock type give 2 patterns.
            std::vector<std::pair<std::size_t, std::vector<std::int64_t>>> patterns = chosen_;
            std::sort(patterns.begin(), patterns.end());
            const LeastPlan plan{
                cost, std::unique(patterns.begin(), patterns.end()) - patterns.begin()};
            if (!best_ || plan.cost < best_->cost ||
                (plan.cost == best_->cost && plan.patterns < best_->patterns)) {
                best_ = plan;
            }
            return;
        }
        for (std::size_t s = 0; s < cutList_.stock.size(); ++s) {
            if (left_[s] == 0) {
                continue;
            }
            --left_[s];
            --open_[largest];
            std::vector<std::int64_t> whole(open_.size(), 0);
            whole[largest] = 1;
            fill(s, whole, 0, cost + engine::costOf(cutList_.stock[s]).thousandths);
            ++open_[largest];
            ++left_[s];
        }
    }

    // Every choice of further pieces for the whole of stock type s from part p on.
    void fill(std::size_t s, std::vector<std::int64_t>& whole, std::size_t p, std::int64_t cost) {
        if (p == open_.size()) {
            if (fits(s, whole)) {
                chosen_.emplace_back(s, whole);
                extend(cost);
                chosen_.pop_back();
            }
            return;
        }
        // Read before the loop changes open_[p]. The fixed piece has already left open_: with 3
        // open at first, most is 2 and the whole gets 1 to 3.
        const std::int64_t most = open_[p];
        for (std::int64_t n = 0; n <= most; ++n) {
            whole[p] += n;
            open_[p] -= n;
            fill(s, whole, p + 1, cost);
            open_[p] += n;
            whole[p] -= n;
        }
    }

    bool fits(std::size_t s, const std::vector<std::int64_t>& whole) const {
        const engine::WholeRule rule = checked_.wholeRule(s);
        std::int64_t length = 0;
        std::int64_t pieces = 0;
        for (std::size_t p = 0; p < whole.size(); ++p) {
            if (whole[p] > 0 && !checked_.mayCut(p, s)) {
                return false;
            }
            length += whole[p] * rule.pieceLength(cutList_.parts[p].size.thousandths);
            pieces += whole[p];
        }
        return rule.fits(length, pieces);
    }

    const engine::CheckedCutList& checked_;
    const engine::CutList& cutList_;
    std::vector<std::int64_t> left_;
    std::vector<std::int64_t> open_;
    std::vector<std::pair<std::size_t, std::vector<std::int64_t>>> chosen_;  // the wholes so far
    std::optional<LeastPlan> best_;
};

}  // namespace

std::optional<LeastPlan> leastPlanByEnumeration(const engine::CheckedCutList& cutList) {
    return Enumeration(cutList).least();
}

}  // namespace spaltwerk::minimum::testing
