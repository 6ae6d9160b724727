#pragma once

namespace spaltwerk::tools {

// How a run of spaltwerk-batch ends, for the scripts that call it.
inline constexpr int kExitPlan = 0;           // the plan written
inline constexpr int kExitRefused = 1;        // a check refused the job
inline constexpr int kExitConversion = 2;     // a field is no whole number
inline constexpr int kExitSolverMissing = 3;  // the run needs the solver plugin, which cannot load
inline constexpr int kExitCutListJson = 4;    // a cut list's JSON file that breaks its format
inline constexpr int kExitCutListTable = 5;   // a cut list's table (CSV) that breaks its format
inline constexpr int kExitRack = 6;           // the rack cannot be read, locked or written
inline constexpr int kExitUsage = 64;         // EX_USAGE: bad options or job file
inline constexpr int kExitInternal = 70;      // EX_SOFTWARE: a fault of the program itself

}  // namespace spaltwerk::tools
