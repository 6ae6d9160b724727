#pragma once

#include <string>

#include <spaltwerk/engine/plan.h>

namespace spaltwerk::formats {

// The output area's lines of the plan, each ended by a newline: as the window shows them.
std::string planText(const engine::Plan& plan);

}  // namespace spaltwerk::formats
