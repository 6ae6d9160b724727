#include "pattern_pricing.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace spaltwerk::minimum {

namespace {

constexpr double kInfeasible = -std::numeric_limits<double>::infinity();
// A subtree whose bound only ties the best pattern found holds no better one.
constexpr double kTieSlack = 1e-12;

struct Item {
    int type = 0;
    double value = 0.0;
    std::int64_t length = 0;
    int most = 0;  // copies one whole can take
};

class Pricing {
  public:
    Pricing(const CuttingInstance& instance, std::size_t stock, const std::vector<int>& demand,
            const std::vector<double>& values, long nodeLimit, const std::set<TypeCounts>* excluded,
            double threshold, std::size_t keep)
        : nodeLimit_(nodeLimit),
          types_(instance.types.size()),
          excluded_(excluded),
          threshold_(threshold),
          keep_(keep) {
        const engine::WholeRule& rule = instance.stocks[stock].rule;
        capacity_ = rule.capacity();
        mostPieces_ = mostPiecesPerWhole(instance, stock, demand);
        for (std::size_t t = 0; t < instance.types.size(); ++t) {
            const PartType& type = instance.types[t];
            // A piece of no value helps only by freeing length for others; one that cannot fit
            // alone never helps.
            if (demand[t] > 0 && (values[t] > 0.0 || type.length < 0) &&
                type.length <= capacity_ && instance.mayCut(t, stock)) {
                items_.push_back({static_cast<int>(t), values[t], type.length,
                                  std::min(demand[t], mostPieces_)});
            }
        }
        // Without pieces that take no length, no whole holds more copies of a piece than fit
        // alone.
        const bool anyFree = std::any_of(items_.begin(), items_.end(),
                                         [](const Item& item) { return item.length <= 0; });
        if (!anyFree) {
            for (Item& item : items_) {
                item.most = static_cast<int>(
                    std::min<std::int64_t>(item.most, capacity_ / item.length));
            }
        }
        // Pieces that take no length first, then by value per length: the order in which the
        // length relaxation fills a whole.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            const bool aFree = a.length <= 0;
            const bool bFree = b.length <= 0;
            if (aFree != bFree) {
                return aFree;
            }
            if (aFree) {
                return a.value > b.value;
            }
            return a.value * static_cast<double>(b.length) >
                   b.value * static_cast<double>(a.length);
        });
        byValue_.resize(items_.size());
        std::iota(byValue_.begin(), byValue_.end(), 0);
        std::stable_sort(byValue_.begin(), byValue_.end(),
                         [this](int a, int b) { return items_[a].value > items_[b].value; });
        chosen_.assign(items_.size(), 0);
        slotsCanBind_ = piecesCanBind(rule);
        firstTaking_ = static_cast<std::size_t>(
            std::find_if(items_.begin(), items_.end(),
                         [](const Item& item) { return item.length > 0; }) -
            items_.begin());
    }

    PricedPattern run() {
        PricedPattern result;
        const double rootBound = bound(0, capacity_, mostPieces_);
        search(0, capacity_, mostPieces_, 0.0);
        result.nodes = nodes_;
        if (!best_.empty()) {
            result.pattern = best_;
            result.value = bestValue_;
        }
        result.alsoWorthMore.assign(worthMore_.rbegin(), worthMore_.rend());
        const bool finished = nodes_ <= nodeLimit_;
        result.finished = finished;
        result.upperBound = finished ? std::max(bestValue_, 0.0) : std::max(rootBound, bestValue_);
        return result;
    }

  private:
    // Whether the pieces a whole may hold can limit a pattern before its length does: where the
    // stock has a limit of its own, or pieces take no length. Else the count relaxation only
    // repeats the length relaxation's work.
    bool piecesCanBind(const engine::WholeRule& rule) const {
        return rule.maxPieces < std::numeric_limits<std::int64_t>::max() ||
               std::any_of(items_.begin(), items_.end(),
                           [](const Item& item) { return item.length <= 0; });
    }

    // The most that the items from position k on can add, with room length left and slots
    // pieces left: the smaller of the length relaxation and the piece-count relaxation.
    double bound(std::size_t k, std::int64_t room, int slots) const {
        double byLength = 0.0;
        std::int64_t left = room;
        std::size_t i = k;
        for (; i < firstTaking_; ++i) {
            byLength += std::max(items_[i].value, 0.0) * items_[i].most;
            left -= items_[i].length * items_[i].most;
        }
        if (left < 0) {
            return kInfeasible;
        }
        // The items that take length, all copies while they fit, then a fraction of the next;
        // few do before the room runs out.
        double space = static_cast<double>(left);
        for (; i < items_.size(); ++i) {
            const double all = static_cast<double>(items_[i].length) * items_[i].most;
            if (all <= space) {
                byLength += items_[i].value * items_[i].most;
                space -= all;
            } else {
                byLength += items_[i].value * space / static_cast<double>(items_[i].length);
                break;
            }
        }
        if (!slotsCanBind_) {
            return byLength;
        }
        double bySlots = 0.0;
        int open = slots;
        for (int index : byValue_) {
            if (open == 0 || items_[index].value <= 0.0) {
                break;
            }
            if (static_cast<std::size_t>(index) >= k) {
                const int take = std::min(open, items_[index].most);
                bySlots += items_[index].value * take;
                open -= take;
            }
        }
        return std::min(byLength, bySlots);
    }

    void search(std::size_t k, std::int64_t room, int slots, double value) {
        if (++nodes_ > nodeLimit_) {
            return;
        }
        if (k == items_.size()) {
            const int pieces = mostPieces_ - slots;
            if (pieces >= 1 && room >= 0 && (best_.empty() || value > bestValue_) &&
                !isExcluded()) {
                if (!best_.empty() && bestValue_ > threshold_ && keep_ > 0) {
                    if (worthMore_.size() == keep_) {
                        worthMore_.erase(worthMore_.begin());
                    }
                    worthMore_.push_back(best_);
                }
                best_.assign(types_, 0);
                for (std::size_t i = 0; i < items_.size(); ++i) {
                    best_[static_cast<std::size_t>(items_[i].type)] = chosen_[i];
                }
                bestValue_ = value;
            }
            return;
        }
        const double reachable = bound(k, room, slots);
        if (reachable == kInfeasible ||
            (!best_.empty() && value + reachable <= bestValue_ + kTieSlack)) {
            return;
        }
        const Item& item = items_[k];
        int most = std::min(item.most, slots);
        if (item.length > 0) {
            most =
                room < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(most, room / item.length));
        }
        for (int copies = most; copies >= 0 && nodes_ <= nodeLimit_; --copies) {
            chosen_[k] = copies;
            search(k + 1, room - copies * item.length, slots - copies, value + copies * item.value);
        }
        chosen_[k] = 0;
    }

    bool isExcluded() {
        if (excluded_ == nullptr || excluded_->empty()) {
            return false;
        }
        TypeCounts pattern(types_, 0);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            pattern[static_cast<std::size_t>(items_[i].type)] = chosen_[i];
        }
        return excluded_->count(pattern) > 0;
    }

    const long nodeLimit_;
    const std::size_t types_;
    const std::set<TypeCounts>* excluded_;
    std::int64_t capacity_ = 0;
    int mostPieces_ = 0;
    bool slotsCanBind_ = true;
    std::vector<Item> items_;
    std::vector<int> byValue_;
    std::vector<int> chosen_;
    std::size_t firstTaking_ = 0;  // the first item that takes length
    const double threshold_;
    const std::size_t keep_;
    TypeCounts best_;
    double bestValue_ = 0.0;
    std::vector<TypeCounts> worthMore_;
    long nodes_ = 0;
};

}  // namespace

PricedPattern priceBestPattern(const CuttingInstance& instance, std::size_t stock,
                               const std::vector<int>& demand, const std::vector<double>& values,
                               long nodeLimit, const std::set<TypeCounts>* excluded,
                               double threshold, std::size_t keep) {
    return Pricing(instance, stock, demand, values, nodeLimit, excluded, threshold, keep).run();
}

}  // namespace spaltwerk::minimum
