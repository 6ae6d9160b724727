#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::engine {

// One whole of a cut list's plan: the stock type it is cut from and its pieces in cutting order,
// each as the index of its part type.
struct CutWhole {
    std::size_t stock = 0;
    std::vector<std::size_t> pieces;

    bool operator==(const CutWhole&) const = default;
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

WholeUse wholeUseOf(const CutList& cutList, const CutWhole& whole);

// The figures of a whole plan.
struct CutPlanTotals {
    Decimal cost;
    Decimal stockLength;  // the length of all wholes used
    Decimal parts;        // the length of all pieces
    Decimal waste;
    Decimal remnants;
    std::int64_t remnantCount = 0;
};

CutPlanTotals totalsOf(const CutList& cutList, const CutPlan& plan);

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
// every whole of a stock type that exists and fits with its trim and losses, no stock type used
// more often than it is there, and every part cut exactly as often as its count.
std::optional<std::string> planViolation(const CutList& cutList, const CutPlan& plan);

}  // namespace spaltwerk::engine
