#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>

namespace spaltwerk::formats {

// A cut list of tests/formats/cut_plans/<name>.cutlist.json and, where <name>.plan is there, its
// plan: one whole a line ("stock: part part ..."), and "bound <decimal>" for each material in
// order (each material's cost where none is given: proven).
struct CutPlanFixture {
    std::string name;
    engine::CutList cutList;
    std::optional<engine::CheckedCutPlan> plan;
};

std::filesystem::path cutPlansFolder();
std::string fileText(const std::filesystem::path& path);
CutPlanFixture cutPlanFixture(const std::string& name);

}  // namespace spaltwerk::formats
