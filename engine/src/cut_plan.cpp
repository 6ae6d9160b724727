/*
 * Works out the figures of a cutting plan and checks the plan against its cut list. wholeUseOf
 * splits one whole into parts, leftover, cuts, remnant and waste; the saw cuts, the remnant list
 * and the totals build on it. checkCutPlan runs planViolation first and only then follows the
 * plan's indices to gather patterns and costs per material into a CheckedCutPlan. Lengths and
 * costs are added as integer thousandths, so sums can be compared exactly.
 */
#include <spaltwerk/engine/cut_plan.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <stdexcept>

namespace spaltwerk::engine {

WholeUse wholeUseOf(const CheckedCutList& cutList, const CutWhole& whole) {
    const WholeRule rule = cutList.wholeRule(whole.stock);
    const Material& material = cutList.materials()[cutList.materialOfStock(whole.stock)];
    WholeUse use;
    for (const std::size_t part : whole.pieces) {
        use.parts.thousandths += cutList.cutList().parts[part].size.thousandths;
    }
    const auto pieces = static_cast<std::int64_t>(whole.pieces.size());
    use.leftover.thousandths = rule.leftover(use.parts.thousandths, pieces);
    // With a leftover, every piece needs a cut behind it: 3 pieces, 3 cuts. If the pieces use up
    // the whole exactly, the last one needs none, which makes 2. The max keeps a whole without
    // pieces at 0 instead of -1.
    use.cuts = use.leftover.thousandths > 0 ? pieces : std::max<std::int64_t>(pieces - 1, 0);
    // Cutting the remnant free costs one more loss, so only the rest can be kept. With a leftover
    // of 500, a loss of 4 and a remnant length of 400, the remnant is 496; with a remnant length
    // of 500, all 500 are waste.
    const std::int64_t afterCut = use.leftover.thousandths - material.lossPerCut.thousandths;
    // The test against 0 matters when the remnant length is 0: a leftover eaten up by the cut must
    // not become a remnant. A material without a remnant length keeps none.
    if (material.remnant && afterCut > 0 && afterCut >= material.remnant->thousandths) {
        use.remnant.thousandths = afterCut;
    } else {
        use.waste = use.leftover;
    }
    return use;
}

// The first piece starts behind the trim, each further one behind the piece before it and one
// loss. Trim 10, loss 4 and pieces of 100 and 50 give the starts 10 and 114.
std::vector<Decimal> pieceStarts(const CheckedCutList& cutList, const CutWhole& whole) {
    const Material& material = cutList.materials()[cutList.materialOfStock(whole.stock)];
    std::vector<Decimal> starts;
    starts.reserve(whole.pieces.size());
    Decimal at = material.trim;
    for (const std::size_t part : whole.pieces) {
        starts.push_back(at);
        at.thousandths += cutList.cutList().parts[part].size.thousandths +
                          material.lossPerCut.thousandths;
    }
    return starts;
}

std::int64_t sawCutsOf(const CheckedCutList& cutList, const CutWhole& whole) {
    const Material& material = cutList.materials()[cutList.materialOfStock(whole.stock)];
    // The figure from wholeUseOf leaves out the trimming, which takes one cut more, however long
    // the trim is.
    return wholeUseOf(cutList, whole).cuts + (material.trim.thousandths > 0 ? 1 : 0);
}

std::vector<RemnantCount> remnantsByLength(const CheckedCutList& cutList, const CutPlan& plan) {
    using Key = std::pair<std::size_t, Decimal>;
    // Orders by material and, within one, longest first. The result is read straight from the map
    // and keeps this order; equal lengths of one material share an entry. Remnants of 800, 1200
    // and 800 become 1200 once, then 800 twice.
    const auto order = [](const Key& a, const Key& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    };
    std::map<Key, std::int64_t, decltype(order)> counts(order);
    for (const CutWhole& whole : plan.wholes) {
        const Decimal remnant = wholeUseOf(cutList, whole).remnant;
        if (remnant.thousandths > 0) {
            ++counts[{cutList.materialOfStock(whole.stock), remnant}];
        }
    }
    std::vector<RemnantCount> remnants;
    for (const auto& [key, count] : counts) {
        remnants.push_back({key.second, count, key.first});
    }
    return remnants;
}

// Without a material the totals cover the whole plan, otherwise only the wholes cut from its
// stock. Parts, waste and remnants need not add up to the stock length, since the loss of the cut
// that frees a remnant is in none of them.
CutPlanTotals totalsOf(const CheckedCutList& cutList, const CutPlan& plan,
                       std::optional<std::size_t> material) {
    CutPlanTotals totals;
    for (const CutWhole& whole : plan.wholes) {
        if (material && cutList.materialOfStock(whole.stock) != *material) {
            continue;
        }
        const StockType& stock = cutList.cutList().stock[whole.stock];
        const WholeUse use = wholeUseOf(cutList, whole);
        // Each whole counts with the full cost of its stock; a remnant gives nothing back.
        totals.cost.thousandths += costOf(stock).thousandths;
        totals.stockLength.thousandths += stock.size.thousandths;
        totals.parts.thousandths += use.parts.thousandths;
        totals.waste.thousandths += use.waste.thousandths;
        totals.remnants.thousandths += use.remnant.thousandths;
        totals.remnantCount += use.remnant.thousandths > 0 ? 1 : 0;
    }
    return totals;
}

std::string shortageMessage(const CutList& cutList, const std::vector<PartCount>& leftOver,
                            bool proven, bool english) {
    // Only with a proof does the text say that the stock cannot hold the parts; otherwise it says
    // just that no plan was found.
    std::string message = proven ? (english ? "The stock cannot hold all parts; left over: "
                                            : "Das Material reicht nicht für alle Teile; übrig: ")
                                 : (english ? "No plan found that holds all parts; left over: "
                                            : "Kein Plan gefunden, der alle Teile aufnimmt; übrig: ");
    for (std::size_t i = 0; i < leftOver.size(); ++i) {
        message += (i == 0 ? "" : ", ") + std::to_string(leftOver[i].count) + " \xC3\x97 " +
                   partLabel(cutList, leftOver[i].part, english);
    }
    return message + ".";
}

// Returns the first broken rule found, or nullopt for a plan that keeps them all. Stock types,
// part types and wholes are numbered from 1 in the texts, so index 0 reads as 1.
std::optional<std::string> planViolation(const CheckedCutList& checked, const CutPlan& plan) {
    const CutList& cutList = checked.cutList();
    std::vector<std::int64_t> used(cutList.stock.size(), 0);
    std::vector<std::int64_t> cut(cutList.parts.size(), 0);
    for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
        const CutWhole& whole = plan.wholes[w];
        const std::string which = "whole " + std::to_string(w + 1);
        // The index has to be checked before wholeRule and the count in `used` rely on it; the
        // same goes for each part index below.
        if (whole.stock >= cutList.stock.size()) {
            return which + " names no stock type";
        }
        if (whole.pieces.empty()) {
            return which + " holds no piece";
        }
        const WholeRule rule = checked.wholeRule(whole.stock);
        std::int64_t length = 0;
        for (const std::size_t part : whole.pieces) {
            if (part >= cutList.parts.size()) {
                return which + " holds a piece of no part type";
            }
            if (!checked.mayCut(part, whole.stock)) {
                return which + " holds a piece of part type " + std::to_string(part + 1) +
                       ", which may not be cut from stock type " +
                       std::to_string(whole.stock + 1);
            }
            ++cut[part];
            length += rule.pieceLength(cutList.parts[part].size.thousandths);
        }
        if (!rule.fits(length, static_cast<std::int64_t>(whole.pieces.size()))) {
            return which + " is too short for its pieces";
        }
        ++used[whole.stock];
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        // A stock type without a count is not limited.
        if (cutList.stock[s].count && used[s] > *cutList.stock[s].count) {
            return "stock type " + std::to_string(s + 1) + " is used " + std::to_string(used[s]) +
                   " times, but there are " + std::to_string(*cutList.stock[s].count);
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        // The count must be met exactly: a plan that cuts 6 of 5 wanted parts is refused just like
        // one that cuts 4.
        if (cut[p] != cutList.parts[p].count) {
            return "part type " + std::to_string(p + 1) + " is cut " + std::to_string(cut[p]) +
                   " times, its count is " + std::to_string(cutList.parts[p].count);
        }
    }
    return std::nullopt;
}

// Takes over the list and the plan and throws std::logic_error if the plan or a bound is
// inconsistent. lowerBounds needs one entry per material; patternsLowerBounds needs the same or
// may be empty.
CheckedCutPlan checkCutPlan(CheckedCutList cutList, CutPlan plan,
                            const std::vector<Decimal>& lowerBounds,
                            const std::vector<std::int64_t>& patternsLowerBounds) {
    if (const std::optional<std::string> violation = planViolation(cutList, plan)) {
        throw std::logic_error("the plan breaks a rule: " + *violation);
    }
    const std::size_t materials = cutList.materials().size();
    if (lowerBounds.size() != materials ||
        (!patternsLowerBounds.empty() && patternsLowerBounds.size() != materials)) {
        throw std::logic_error("the plan has " + std::to_string(lowerBounds.size()) +
                               " lower bounds for " + std::to_string(materials) + " materials");
    }
    // Wholes that compare equal are one pattern, however often the plan repeats them. The sets
    // hold copies and are filled before the moves below, after which only the list and plan inside
    // `checked` may be read.
    std::vector<std::set<CutWhole>> patterns(materials);
    for (const CutWhole& whole : plan.wholes) {
        patterns[cutList.materialOfStock(whole.stock)].insert(whole);
    }
    CheckedCutPlan checked(std::move(cutList), std::move(plan));
    for (std::size_t m = 0; m < materials; ++m) {
        const Decimal cost = totalsOf(checked.cutList_, checked.plan_, m).cost;
        // A lower bound above the cost would be refuted by this very plan.
        if (lowerBounds[m] < Decimal{} || lowerBounds[m] > cost) {
            throw std::logic_error("the lower bound of material " + std::to_string(m + 1) +
                                   " is not between 0 and its cost");
        }
        const auto used = static_cast<std::int64_t>(patterns[m].size());
        // Without given bounds the trivial one is used: 1 pattern for a material the plan uses, 0
        // for one it does not.
        const std::int64_t fewest =
            patternsLowerBounds.empty() ? std::min<std::int64_t>(used, 1) : patternsLowerBounds[m];
        if (fewest < 0 || fewest > used) {
            throw std::logic_error("the bound on the patterns of material " +
                                   std::to_string(m + 1) + " is not between 0 and its patterns");
        }
        checked.materialFigures_.push_back(
            {cost, lowerBounds[m], lowerBounds[m] == cost, used, fewest});
        checked.figures_.cost.thousandths += cost.thousandths;
        checked.figures_.lowerBound.thousandths += lowerBounds[m].thousandths;
        checked.figures_.patterns += used;
        checked.figures_.patternsLowerBound += fewest;
    }
    // No bound exceeds its cost, so the sums are equal only if each material's pair is. Costs of
    // 100 and 50 with bounds of 100 and 40 give 150 against 140: not proven. The pattern bounds
    // play no part in this.
    checked.figures_.proven = checked.figures_.cost == checked.figures_.lowerBound;
    return checked;
}

}  // namespace spaltwerk::engine
