/*
 * Writes a plan as text, one numbered pattern line and a rule line for each whole, through the
 * engine's own line formatter.
 */
#include <spaltwerk/tools/text_writer.h>

#include <algorithm>

#include <spaltwerk/engine/result_report.h>

namespace spaltwerk::tools {

std::string planText(const PlanOutput& plan) {
    std::string out;
    for (std::size_t w = 0; w < plan.wholes.size(); ++w) {
        engine::PatternRow row{};
        const Pieces& pieces = plan.wholes[w];
        // Positions start at 1, so index 0 stays zero; pieces beyond kPositions are left out
        // because the row has no place for them.
        std::copy_n(pieces.begin(), std::min<std::size_t>(pieces.size(), engine::kPositions),
                    row.begin() + 1);
        out += engine::patternLine(static_cast<int>(w) + 1, row);
        out += '\n';
        out += engine::kRuleLine;
        out += '\n';
    }
    return out;
}

}  // namespace spaltwerk::tools
