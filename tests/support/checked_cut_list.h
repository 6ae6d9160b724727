#pragma once

#include <stdexcept>
#include <variant>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_list_check.h>
#include <spaltwerk/engine/cut_plan.h>

namespace spaltwerk::testing {

// The cut list as the check accepts it; a test's cut list that the check refuses is a broken
// test, and throws with the refusal's message.
inline engine::CheckedCutList accepted(engine::CutList cutList) {
    const engine::CutList copy = cutList;
    engine::CutListCheck checked = engine::checkCutList(std::move(cutList));
    if (const auto* refusal = std::get_if<engine::CutListRefusal>(&checked)) {
        throw std::invalid_argument("refused: " + engine::refusalMessage(copy, *refusal, true));
    }
    return std::get<engine::CheckedCutList>(std::move(checked));
}

// The refusal of a cut list, or none where the check accepts it.
inline std::optional<engine::CutListRefusal> refusalOf(engine::CutList cutList) {
    const engine::CutListCheck checked = engine::checkCutList(std::move(cutList));
    if (const auto* refusal = std::get_if<engine::CutListRefusal>(&checked)) {
        return *refusal;
    }
    return std::nullopt;
}

// A plan of an accepted cut list with one lower bound for each of its materials (each the plan's
// cost of that material where none is given: proven).
inline engine::CheckedCutPlan checkedPlan(const engine::CutList& cutList, engine::CutPlan plan,
                                          std::vector<engine::Decimal> lowerBounds = {}) {
    engine::CheckedCutList checked = accepted(cutList);
    if (lowerBounds.empty()) {
        for (std::size_t m = 0; m < checked.materials().size(); ++m) {
            lowerBounds.push_back(engine::totalsOf(checked, plan, m).cost);
        }
    }
    return engine::checkCutPlan(std::move(checked), std::move(plan), lowerBounds);
}

}  // namespace spaltwerk::testing
