#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/minimum/minimum_plan.h>

namespace spaltwerk::minimum::testing {

// Accepted, sorted jobs drawn from a seeded generator, so a failure names its job by the seed.

// Workshop-like: 1 to 18 types, up to 1024 parts, loss 0 to 5, wholes from 100 to 2147483647.
engine::Job realisticJob(std::mt19937& random);

// Anything the checks accept: part sizes from a 29th of the whole up, losses also negative.
engine::Job anyAcceptedJob(std::mt19937& random);

// Small enough to enumerate every plan: up to 4 types, up to 8 parts, losses -3 to 4.
engine::Job tinyJob(std::mt19937& random);

// The window's plan of a sorted job, each whole as its pieces.
std::vector<Pattern> windowPlanOf(const engine::Job& sortedJob);

}  // namespace spaltwerk::minimum::testing
