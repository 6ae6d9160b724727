/*
 * Turns a pair of test data files into a cut list and its checked plan. The cut list is read
 * first, and without a plan file it is returned alone. Otherwise each plan line becomes a bound or
 * a whole, and checkedPlan joins them with the cut list. Unreadable files and malformed lines
 * throw.
 */
#include "cut_plan_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <spaltwerk/formats/cut_list_json.h>

#include "checked_cut_list.h"

namespace spaltwerk::formats {

namespace {

engine::CutWhole wholeOf(const std::string& line) {
    std::istringstream in(line);
    engine::CutWhole whole;
    char colon = 0;
    in >> whole.stock >> colon;
    std::size_t part = 0;
    while (in >> part) {
        whole.pieces.push_back(part);
    }
    // The loop above ends at the first thing that is no number, so only reaching the end of the
    // text proves the whole line was read: "0: 1 1" passes, "0: 1 x" stops at the x and throws. A
    // line without a colon leaves colon at 0 or another character.
    if (colon != ':' || !in.eof()) {
        throw std::runtime_error("not a whole: " + line);
    }
    return whole;
}

engine::Decimal decimalOf(const std::string& text) {
    const engine::DecimalParse parsed = engine::parseDecimal(text);
    if (!parsed.value) {
        throw std::runtime_error("not a decimal: " + text);
    }
    return *parsed.value;
}

}  // namespace

std::filesystem::path cutPlansFolder() {
    return SPALTWERK_CUT_PLANS_DIR;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

CutPlanFixture cutPlanFixture(const std::string& name) {
    const std::string fileName = name + ".cutlist.json";
    CutPlanFixture fixture{
        name, readCutListJson(fileText(cutPlansFolder() / fileName), fileName, true), std::nullopt};
    const std::filesystem::path planPath = cutPlansFolder() / (name + ".plan");
    if (!std::filesystem::exists(planPath)) {
        return fixture;
    }
    engine::CutPlan plan;
    std::vector<engine::Decimal> bounds;
    std::istringstream lines(fileText(planPath));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.starts_with("bound ")) {
            bounds.push_back(decimalOf(line.substr(6)));
        } else {
            plan.wholes.push_back(wholeOf(line));
        }
    }
    fixture.plan = testing::checkedPlan(fixture.cutList, std::move(plan), std::move(bounds));
    return fixture;
}

}  // namespace spaltwerk::formats
