/*
 * Checks the cut list, then the plan against it, then the lower bound, and throws at the first of
 * them that fails.
 */
#include "cut_plan_check.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace spaltwerk::formats {

void requireWritablePlan(const engine::CutList& cutList, const engine::CutPlan& plan,
                         const CutPlanFigures& figures) {
    if (const std::optional<engine::CutListRefusal> refusal = engine::checkCutList(cutList)) {
        throw std::invalid_argument("cut list has no plan: " +
                                    engine::refusalMessage(cutList, *refusal, true));
    }
    // This runs after the list's own check, so a plan is measured only against a list that was not
    // refused.
    if (const std::optional<std::string> violation = engine::planViolation(cutList, plan)) {
        throw std::invalid_argument("plan does not fit its cut list: " + *violation);
    }
    if (figures.lowerBound < engine::Decimal{}) {
        throw std::invalid_argument("lower bound is negative");
    }
}

}  // namespace spaltwerk::formats
