#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_list_check.h>
#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::engine {

// One whole of a cut list's plan: the stock type it is cut from and its pieces in cutting order,
// each as the index of its part type.
struct CutWhole {
    std::size_t stock = 0;
    std::vector<std::size_t> pieces;

    bool operator==(const CutWhole&) const = default;
    // Not by <=>: the WebAssembly build's libc++ 13 has none for vectors.
    bool operator<(const CutWhole& other) const {
        return stock != other.stock ? stock < other.stock : pieces < other.pieces;
    }
};

// A plan of a cut list: its wholes, identical ones next to each other.
struct CutPlan {
    std::vector<CutWhole> wholes;

    bool operator==(const CutPlan&) const = default;
};

// What becomes of one whole: its parts' lengths, its cuts (one after each piece but a last one
// that ends the whole), and what is left after the trim, the pieces and the cuts between them.
// That leftover is a remnant, its length less the cut that separates it, where that length is at
// least the cut list's remnant length; else all of it is waste.
struct WholeUse {
    Decimal parts;
    std::int64_t cuts = 0;
    Decimal leftover;
    Decimal remnant;
    Decimal waste;
};

// The remnant length and the loss are those of the whole's material.
WholeUse wholeUseOf(const CheckedCutList& cutList, const CutWhole& whole);

// Where each piece of a whole starts, measured from the whole's start: after the trim, the
// pieces before it and one loss after each of them. A piece ends, and the cut after it lies, at
// its start and its size.
std::vector<Decimal> pieceStarts(const CheckedCutList& cutList, const CutWhole& whole);

// The cuts a whole takes at the saw: the trim's, where there is one, and those of its pieces
// (WholeUse::cuts).
std::int64_t sawCutsOf(const CheckedCutList& cutList, const CutWhole& whole);

// The figures of a whole plan.
struct CutPlanTotals {
    Decimal cost;
    Decimal stockLength;  // the length of all wholes used
    Decimal parts;        // the length of all pieces
    Decimal waste;
    Decimal remnants;
    std::int64_t remnantCount = 0;
};

// Of all wholes, or only of those of one material.
CutPlanTotals totalsOf(const CheckedCutList& cutList, const CutPlan& plan,
                       std::optional<std::size_t> material = std::nullopt);

// The remnants of one material and length a plan leaves, as offcut stock is counted.
struct RemnantCount {
    Decimal size;
    std::int64_t count = 0;
    std::size_t material = 0;

    bool operator==(const RemnantCount&) const = default;
};

// The plan's remnants by material in the cut list's order, then by length, the longest first.
std::vector<RemnantCount> remnantsByLength(const CheckedCutList& cutList, const CutPlan& plan);

// Pieces of one part type.
struct PartCount {
    std::size_t part = 0;
    std::int64_t count = 0;

    bool operator==(const PartCount&) const = default;
};

// Why a cut list got no plan although each part fits some stock: the parts left over when the
// stock ran out. proven: no plan can hold them all; else none was found within the solver's
// limits.
std::string shortageMessage(const CutList& cutList, const std::vector<PartCount>& leftOver,
                            bool proven, bool english);

// The first rule the plan breaks, in words (English, for tests and internal checks), or none:
// every whole of a stock type that exists and fits with its trim and losses, each piece on stock
// that its part may be cut from, no stock type used more often than it is there, and every part
// cut exactly as often as its count.
std::optional<std::string> planViolation(const CheckedCutList& cutList, const CutPlan& plan);

// How good a plan is, or its wholes of one material.
struct CutPlanFigures {
    Decimal cost;
    Decimal lowerBound;  // no plan costs less
    bool proven = false;  // cost == lowerBound
    // Its distinct patterns (equal wholes: the saw's setups), and fewer than this no plan of
    // that cost has.
    std::int64_t patterns = 0;
    std::int64_t patternsLowerBound = 0;

    bool operator==(const CutPlanFigures&) const = default;
};

// A plan that keeps every rule of its cut list, with its figures. Only checkCutPlan makes one,
// so the writers take it and check nothing again.
class CheckedCutPlan {
  public:
    const CheckedCutList& cutList() const { return cutList_; }
    const CutPlan& plan() const { return plan_; }
    // The job's: its materials' costs and bounds added up, proven where each material's is.
    const CutPlanFigures& figures() const { return figures_; }
    // By material, in the order of CheckedCutList::materials.
    const std::vector<CutPlanFigures>& materialFigures() const { return materialFigures_; }

  private:
    friend CheckedCutPlan checkCutPlan(CheckedCutList cutList, CutPlan plan,
                                       const std::vector<Decimal>& lowerBounds,
                                       const std::vector<std::int64_t>& patternsLowerBounds);
    CheckedCutPlan(CheckedCutList cutList, CutPlan plan)
        : cutList_(std::move(cutList)), plan_(std::move(plan)) {}

    CheckedCutList cutList_;
    CutPlan plan_;
    CutPlanFigures figures_;
    std::vector<CutPlanFigures> materialFigures_;
};

// The plan with each material's lower bounds, one per material in order: on its cost, and on the
// distinct patterns of a plan of that cost (none given: one where the material has wholes).
// Throws std::logic_error where the plan breaks a rule (planViolation) or a bound is negative or
// above what the plan has: a plan that does so is the program's fault and is never shown.
CheckedCutPlan checkCutPlan(CheckedCutList cutList, CutPlan plan,
                            const std::vector<Decimal>& lowerBounds,
                            const std::vector<std::int64_t>& patternsLowerBounds = {});

}  // namespace spaltwerk::engine
