#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// What the label on one piece says, to be stuck on it as it is cut.
struct PartLabel {
    std::string text;      // the job's text line
    std::string material;  // its material's name; empty for the unnamed one
    std::string part;      // its part type's name, or its number and length where it has none
    engine::Decimal length;
    std::int64_t bar = 0;    // the bar it is cut from, numbered as the saw list numbers them
    std::int64_t piece = 0;  // the how-manieth piece of its part type, from 1
    std::int64_t of = 0;     // of how many

    bool operator==(const PartLabel&) const = default;
};

// One label a piece, in the plan's order and each bar's cutting order.
std::vector<PartLabel> partLabels(const engine::CheckedCutPlan& plan, bool english);

// The labels as a table for label printers' programs to import: comma separated, the header
// "text,material,part,length,bar,piece", a piece as "3/8", quotes only where a cell needs them,
// one line a label ending in LF.
std::string labelsCsv(const engine::CheckedCutPlan& plan, bool english);

}  // namespace spaltwerk::formats
