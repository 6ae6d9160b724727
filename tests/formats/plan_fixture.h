#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/job.h>
#include <spaltwerk/engine/plan.h>
#include <spaltwerk/formats/plan_output.h>

namespace spaltwerk::formats {

// A part field of a fixture's job: TM<field> with its size and AM<field>'s count.
struct FixturePart {
    int field;
    std::int32_t size;
    std::int32_t count;
};

// A job as the formats see it, and a plan of the given wholes for it.
struct PlanFixture {
    JobOutput job;
    engine::Plan plan;
};

inline PlanFixture planFixture(std::int32_t wholeSize, std::int32_t loss,
                               const std::vector<FixturePart>& parts,
                               const std::vector<engine::PieceSizes>& wholes,
                               const std::string& text = "") {
    engine::Job typed;
    typed.wholeSize = wholeSize;
    typed.lossPerCut = loss;
    for (const FixturePart& part : parts) {
        typed.sizes[part.field] = part.size;
        typed.counts[part.field] = part.count;
    }
    return {jobOutputOf(typed, text), engine::makePlan(typed, wholes)};
}

}  // namespace spaltwerk::formats
