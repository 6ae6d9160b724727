#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/job.h>

namespace spaltwerk::formats {

// One part field of the job with a size or a count: TM<number> with its size, AM<number>'s
// count.
struct PartField {
    int number = 0;
    std::int32_t size = 0;
    std::int32_t count = 0;
};

// The job as the output formats show it.
struct JobOutput {
    std::int32_t wholeSize = 0;
    std::int32_t lossPerCut = 0;
    std::string text;              // the print text line as typed: any bytes
    std::vector<PartField> parts;  // the part fields with a size or a count, in field order
};

// The job as typed, with its print text line.
JobOutput jobOutputOf(const engine::Job& typedJob, std::string_view text);

// What is known of a plan beyond its wholes: which search made it and how good it is.
struct PlanFigures {
    std::string_view method;  // "window" (the window's search) or "minimum"
    std::int32_t lowerBound = 0;
    std::optional<bool> proven;         // "minimum": no plan has fewer wholes
    std::optional<std::int32_t> steps;  // "window": forward steps of its search
    std::optional<bool> limitHit;       // "window": its search stopped at the step limit
};

}  // namespace spaltwerk::formats
