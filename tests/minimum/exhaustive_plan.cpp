/*
 * Counts the fewest wholes that hold all parts of a job, by exhaustive search with remembered
 * results. fewest takes the parts still open and has eachWhole try each set of pieces for one
 * whole; each set that fits goes back to fewest with the rest.
 */
#include "exhaustive_plan.h"

#include <algorithm>
#include <map>
#include <vector>

namespace spaltwerk::minimum::testing {

namespace {

class Enumeration {
  public:
    explicit Enumeration(const engine::Job& job)
        : wholeSize_(job.wholeSize), loss_(job.lossPerCut) {
        for (int t = 1; t <= engine::kTypeSlots; ++t) {
            if (job.counts[t] > 0) {
                sizes_.push_back(job.sizes[t]);
                counts_.push_back(job.counts[t]);
            }
        }
    }

    int fewest() { return fewest(counts_); }

  private:
    // The pieces of one whole, with one loss after each but the last, within the whole.
    bool fits(const std::vector<int>& taken) const {
        std::int64_t length = 0;
        int pieces = 0;
        for (std::size_t t = 0; t < sizes_.size(); ++t) {
            pieces += taken[t];
            length += taken[t] * sizes_[t] + taken[t] * loss_;
        }
        // The sum has a loss after the last piece too, taken off here: two pieces of 45 with a
        // loss of 10 sum to 110, and 100 fits a whole of 100.
        return pieces >= 1 && pieces <= 29 && length - loss_ <= wholeSize_;
    }

    int fewest(const std::vector<int>& open) {
        const auto first = std::find_if(open.begin(), open.end(), [](int n) { return n > 0; });
        if (first == open.end()) {
            return 0;
        }
        // The answer depends only on the open counts, not on the wholes cut before, so different
        // ways to the same rest share one search.
        if (const auto found = known_.find(open); found != known_.end()) {
            return found->second;
        }
        // Some whole holds a piece of the first open type: try every such whole.
        std::vector<int> taken(open.size(), 0);
        // Stays at this value if no whole leads to a full plan; min keeps 1 + best of such a rest
        // from raising it.
        int best = 1 << 30;
        eachWhole(taken, 0, static_cast<std::size_t>(first - open.begin()), open, best);
        known_[open] = best;
        return best;
    }

    void eachWhole(std::vector<int>& taken, std::size_t t, std::size_t first,
                   const std::vector<int>& open, int& best) {
        if (t == open.size()) {
            // At least one piece of the first open type leaves fewer parts each time, so the
            // recursion ends.
            if (taken[first] >= 1 && fits(taken)) {
                std::vector<int> rest = open;
                for (std::size_t u = 0; u < open.size(); ++u) {
                    rest[u] -= taken[u];
                }
                best = std::min(best, 1 + fewest(rest));
            }
            return;
        }
        for (int n = 0; n <= open[t]; ++n) {
            taken[t] = n;
            eachWhole(taken, t + 1, first, open, best);
        }
        taken[t] = 0;
    }

    const std::int64_t wholeSize_;
    const std::int64_t loss_;
    std::vector<std::int64_t> sizes_;
    std::vector<int> counts_;
    std::map<std::vector<int>, int> known_;
};

}  // namespace

int fewestWholesByEnumeration(const engine::Job& sortedJob) {
    return Enumeration(sortedJob).fewest();
}

}  // namespace spaltwerk::minimum::testing
