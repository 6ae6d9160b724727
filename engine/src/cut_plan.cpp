#include <spaltwerk/engine/cut_plan.h>

#include <algorithm>

namespace spaltwerk::engine {

WholeUse wholeUseOf(const CutList& cutList, const CutWhole& whole) {
    const WholeRule rule = wholeRuleOf(cutList, whole.stock);
    WholeUse use;
    for (const std::size_t part : whole.pieces) {
        use.parts.thousandths += cutList.parts[part].size.thousandths;
    }
    const auto pieces = static_cast<std::int64_t>(whole.pieces.size());
    use.leftover.thousandths = rule.leftover(use.parts.thousandths, pieces);
    use.cuts = use.leftover.thousandths > 0 ? pieces : std::max<std::int64_t>(pieces - 1, 0);
    const std::int64_t afterCut = use.leftover.thousandths - cutList.lossPerCut.thousandths;
    if (cutList.remnant && afterCut > 0 && afterCut >= cutList.remnant->thousandths) {
        use.remnant.thousandths = afterCut;
    } else {
        use.waste = use.leftover;
    }
    return use;
}

CutPlanTotals totalsOf(const CutList& cutList, const CutPlan& plan) {
    CutPlanTotals totals;
    for (const CutWhole& whole : plan.wholes) {
        const StockType& stock = cutList.stock[whole.stock];
        const WholeUse use = wholeUseOf(cutList, whole);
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

std::optional<std::string> planViolation(const CutList& cutList, const CutPlan& plan) {
    std::vector<std::int64_t> used(cutList.stock.size(), 0);
    std::vector<std::int64_t> cut(cutList.parts.size(), 0);
    for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
        const CutWhole& whole = plan.wholes[w];
        const std::string which = "whole " + std::to_string(w + 1);
        if (whole.stock >= cutList.stock.size()) {
            return which + " names no stock type";
        }
        if (whole.pieces.empty()) {
            return which + " holds no piece";
        }
        std::int64_t length = 0;
        for (const std::size_t part : whole.pieces) {
            if (part >= cutList.parts.size()) {
                return which + " holds a piece of no part type";
            }
            ++cut[part];
            length += cutList.parts[part].size.thousandths + cutList.lossPerCut.thousandths;
        }
        const WholeRule rule = wholeRuleOf(cutList, whole.stock);
        if (!rule.fits(length, static_cast<std::int64_t>(whole.pieces.size()))) {
            return which + " is too short for its pieces";
        }
        ++used[whole.stock];
    }
    for (std::size_t s = 0; s < cutList.stock.size(); ++s) {
        if (cutList.stock[s].count && used[s] > *cutList.stock[s].count) {
            return "stock type " + std::to_string(s + 1) + " is used " + std::to_string(used[s]) +
                   " times, but there are " + std::to_string(*cutList.stock[s].count);
        }
    }
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        if (cut[p] != cutList.parts[p].count) {
            return "part type " + std::to_string(p + 1) + " is cut " + std::to_string(cut[p]) +
                   " times, its count is " + std::to_string(cutList.parts[p].count);
        }
    }
    return std::nullopt;
}

}  // namespace spaltwerk::engine
