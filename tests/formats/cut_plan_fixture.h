#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/formats/cut_plan_output.h>

namespace spaltwerk::formats {

// A cut list of tests/formats/cut_plans/<name>.cutlist.json and, where <name>.plan is there, its
// plan: one whole a line ("stock: part part ..."), "bound <decimal>" and "proven" where it is.
struct CutPlanFixture {
    std::string name;
    engine::CutList cutList;
    std::optional<engine::CutPlan> plan;
    CutPlanFigures figures;
};

std::filesystem::path cutPlansFolder();
std::string fileText(const std::filesystem::path& path);
CutPlanFixture cutPlanFixture(const std::string& name);

}  // namespace spaltwerk::formats
