#pragma once

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_list_check.h>

#include "seeded_random.h"

namespace spaltwerk::testing {

// Cut lists drawn from a seeded generator, shared by the cut list solver's tests and its
// benchmark, of the kinds used to study several stock lengths and bins of several sizes.
struct CutListKind {
    int partTypes = 20;              // part types
    int mostPerType = 50;            // the most pieces of one part type
    int leastStockTypes = 2;         // stock lengths bought, at the least
    int mostStockTypes = 10;         // and at the most
    bool costsAreLengths = true;     // else a price each, not proportional to length
    bool withOffcuts = true;         // a few offcuts among the stock
    bool limitedCounts = true;       // bought stock in limited counts (always enough for a plan)
};

// Lengths from 2000 to 12000 in steps of 500 with at most one decimal place in the parts, a loss
// of 0 to 5 and sometimes a trim and a remnant length; part lengths from a twentieth to three
// quarters of the longest bought length. Every part fits some stock, and the stock always holds
// the parts (the longest bought length is there in sufficient number).
engine::CutList randomCutList(Random& random, const CutListKind& kind);

// Several such cut lists of the same kind as one of as many materials: each list's stock and
// parts of a material of their own ("M1", "M2", ...), in turn.
engine::CutList materialsCutList(Random& random, const CutListKind& kind, int materials);

// One material of a checked cut list as a cut list of its own: its stock and parts without a
// material named, the material's loss, trim and remnant length as the job's.
engine::CutList oneMaterialOf(const engine::CheckedCutList& checked, std::size_t material);

// Small enough to try every plan: up to 3 stock types and 6 pieces. withRules: the stock types
// named and of two materials, and some parts of the second material or only from some stock.
engine::CutList tinyCutList(Random& random, bool withRules = false);

}  // namespace spaltwerk::testing
