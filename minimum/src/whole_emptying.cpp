/*
 * Moves the pieces of little-filled wholes into the others and erases the wholes that end up
 * empty. Each whole is tried once, least length of pieces first, and a try works on copies of the
 * running totals, so that it takes effect only when every piece found a place. Emptied wholes are
 * merely marked until the end, because the totals, the marks and the list share one index.
 */
#include "whole_emptying.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace spaltwerk::minimum {

namespace {

class Emptying {
  public:
    // Sums each whole's length and number of pieces once, so that a fit check needs no walk over
    // the part types.
    Emptying(const CuttingInstance& instance, Wholes& wholes, long fitChecks)
        : instance_(instance), wholes_(wholes), checksLeft_(fitChecks) {
        for (const StockPattern& whole : wholes_) {
            std::int64_t length = 0;
            std::int64_t pieces = 0;
            for (std::size_t t = 0; t < whole.counts.size(); ++t) {
                length += whole.counts[t] * instance_.types[t].length;
                pieces += whole.counts[t];
            }
            lengths_.push_back(length);
            pieces_.push_back(pieces);
        }
        gone_.assign(wholes_.size(), false);
    }

    // The order comes from the totals at the start: a whole that has received pieces since keeps
    // its turn, and must then place those as well.
    void run() {
        std::vector<std::size_t> order(wholes_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return lengths_[a] < lengths_[b]; });
        for (const std::size_t w : order) {
            if (checksLeft_ <= 0) {
                break;
            }
            tryToEmpty(w);
        }
        // Held by reference, so that the count runs on even if the algorithm copies the predicate.
        std::size_t w = 0;
        std::erase_if(wholes_, [this, &w](const StockPattern&) { return gone_[w++]; });
    }

  private:
    // Moves the whole's pieces into others where they all fit; nothing where one does not.
    void tryToEmpty(std::size_t w) {
        std::vector<std::pair<std::size_t, std::size_t>> moves;  // (type, to whole)
        // The totals grow with each piece placed: with two pieces of 400 and a whole filled to
        // 5000, the first is checked at 5400, the second at 5800.
        std::vector<std::int64_t> lengths = lengths_;
        std::vector<std::int64_t> pieces = pieces_;
        for (std::size_t t = 0; t < instance_.types.size(); ++t) {
            const std::int64_t length = instance_.types[t].length;
            for (int n = 0; n < wholes_[w].counts[t]; ++n) {
                const std::optional<std::size_t> to = firstRoom(w, t, lengths, pieces);
                if (!to) {
                    return;
                }
                lengths[*to] += length;
                ++pieces[*to];
                moves.emplace_back(t, *to);
            }
        }
        // The counts change only here, once nothing can fail any more; a return above leaves the
        // plan untouched.
        for (const auto& [type, to] : moves) {
            ++wholes_[to].counts[type];
        }
        lengths_ = std::move(lengths);
        pieces_ = std::move(pieces);
        gone_[w] = true;
    }

    // Gives nothing also when the checks run out, so that a whole half tried by then stays.
    std::optional<std::size_t> firstRoom(std::size_t from, std::size_t type,
                                         const std::vector<std::int64_t>& lengths,
                                         const std::vector<std::int64_t>& pieces) {
        const std::int64_t length = instance_.types[type].length;
        for (std::size_t o = 0; o < wholes_.size() && checksLeft_ > 0; ++o) {
            if (o == from || gone_[o]) {
                continue;
            }
            // Wholes passed over above cost no check.
            --checksLeft_;
            // Asked only of a whole with room, so that the search costs nothing more where
            // every part may lie on every stock type.
            const std::size_t stock = wholes_[o].stock;
            if (instance_.stocks[stock].rule.fits(lengths[o] + length, pieces[o] + 1) &&
                instance_.mayCut(type, stock)) {
                return o;
            }
        }
        return std::nullopt;
    }

    const CuttingInstance& instance_;
    Wholes& wholes_;
    long checksLeft_;
    std::vector<std::int64_t> lengths_;
    std::vector<std::int64_t> pieces_;
    std::vector<bool> gone_;
};

}  // namespace

void emptyWholes(const CuttingInstance& instance, Wholes& wholes, long fitChecks) {
    Emptying(instance, wholes, fitChecks).run();
}

}  // namespace spaltwerk::minimum
