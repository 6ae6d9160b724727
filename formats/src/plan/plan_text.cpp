/*
 * Joins the report lines of a plan into one text, the last line ending in a line break too.
 */
#include <spaltwerk/formats/text_writer.h>

#include <spaltwerk/engine/result_report.h>

namespace spaltwerk::formats {

std::string planText(const engine::Plan& plan) {
    std::string out;
    for (const std::string& line : engine::reportLines(plan)) {
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace spaltwerk::formats
