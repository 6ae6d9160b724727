#pragma once

#include <spaltwerk/engine/whole_rule.h>

#include "open_row.h"

namespace spaltwerk::engine {

// Finds the candidate list of one whole: the first complete pattern in depth-first order (the
// greedy one), then each first later complete pattern with more pieces than the last kept.
// Subtrees that cannot beat the last kept piece count are skipped; the list is exactly the one
// that a walk over every complete pattern keeps.
void EnumeratePatterns(const OpenRow& row, const WholeRule& rule, CandidateList& candidates);

}  // namespace spaltwerk::engine
