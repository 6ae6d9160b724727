#pragma once

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>

#include "seeded_random.h"

namespace spaltwerk::testing {

// Accepted jobs, as typed and sorted, drawn from a seeded generator, so that a failure names
// its job by the seed; the minimum plan's tests and its survey share them.

// Workshop-like: 1 to 18 types, up to 1024 parts, loss 0 to 5, wholes from 100 to 2147483647.
engine::CheckedJob realisticJob(Random& random);

// Anything the checks accept: part sizes from a 29th of the whole up, losses also negative.
engine::CheckedJob anyAcceptedJob(Random& random);

// Small enough to enumerate every plan: up to 4 types, up to 8 parts, losses -3 to 4.
engine::CheckedJob tinyJob(Random& random);

// The window's plan of an accepted job.
engine::Plan windowPlanOf(const engine::CheckedJob& job);

}  // namespace spaltwerk::testing
