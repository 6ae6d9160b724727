#pragma once

#include <spaltwerk/minimum/plugin_abi.h>

namespace spaltwerk::tools {

// The solver plugin's function table: spaltwerk-minimum.so next to the running program (the
// build tree) or in the installed library folder, both found from /proc/self/exe. Opened once
// and kept. Throws SolverUnavailable naming the file or library that is missing.
const SpaltwerkMinimumApi& minimumPlugin();

}  // namespace spaltwerk::tools
