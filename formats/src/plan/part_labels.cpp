/*
 * Turns a checked cut plan into one label a piece, and those labels into a CSV table. partLabels
 * walks the bars in the plan's order and the pieces within each bar, looking up each piece's part
 * type in the cut list. labelsCsv writes that result row by row, so the table keeps the same
 * order.
 */
#include <spaltwerk/formats/part_labels.h>

#include "cut_list/values.h"

namespace spaltwerk::formats {

std::vector<PartLabel> partLabels(const engine::CheckedCutPlan& plan, bool english) {
    const engine::CheckedCutList& checked = plan.cutList();
    const engine::CutList& cutList = checked.cutList();
    // Part names and materials once a part type: a plan may hold a hundred thousand pieces.
    std::vector<std::string> parts;
    for (std::size_t p = 0; p < cutList.parts.size(); ++p) {
        parts.push_back(engine::partLabel(cutList, p, english));
    }
    // Pieces labelled so far of each part type, counted across bars: a part with count 3 that has
    // two pieces on bar 1 and one on bar 2 gets 1/3, 2/3 and 3/3 in the table.
    std::vector<std::int64_t> cut(cutList.parts.size(), 0);
    std::vector<PartLabel> labels;
    for (std::size_t w = 0; w < plan.plan().wholes.size(); ++w) {
        for (const std::size_t part : plan.plan().wholes[w].pieces) {
            labels.push_back({cutList.text, checked.materials()[checked.materialOfPart(part)].name,
                              parts[part], cutList.parts[part].size,
                              static_cast<std::int64_t>(w + 1), ++cut[part],
                              cutList.parts[part].count});
        }
    }
    return labels;
}

std::string labelsCsv(const engine::CheckedCutPlan& plan, bool english) {
    std::string table = "text,material,part,length,bar,piece\n";
    for (const PartLabel& label : partLabels(plan, english)) {
        table += csvCell(label.text) + ',' + csvCell(label.material) + ',' + csvCell(label.part) +
                 ',' + decimalText(label.length) + ',' + std::to_string(label.bar) + ',' +
                 std::to_string(label.piece) + '/' + std::to_string(label.of) + '\n';
    }
    return table;
}

}  // namespace spaltwerk::formats
