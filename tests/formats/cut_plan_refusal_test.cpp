// Every writer of a cut list's plan refuses a plan it cannot take, with a message and before
// any output, rather than reading past its tables.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/json_writer.h>
#include <spaltwerk/formats/svg_writer.h>

namespace spaltwerk::formats {
namespace {

using engine::Decimal;

// The arguments the writers share, kept together so that one case can spoil any of them.
struct Input {
    engine::CutList cutList;
    engine::CutPlan plan;
    CutPlanFigures figures;
};

// The smallest input each writer must accept: two pieces of 400 take 800 of a stock of 1000. Both
// counts are used up exactly, two parts and one stock length, so the cases below need only a small
// change to go over.
Input validInput() {
    Input input;
    input.cutList.stock.push_back({Decimal::whole(1000), 1, {}, "Latte", false});
    input.cutList.parts.push_back({Decimal::whole(400), 2, "Brett"});
    input.plan.wholes.push_back({0, {0, 0}});
    input.figures.lowerBound = Decimal::whole(1000);
    return input;
}

using Writer = std::function<void(const Input&)>;

// Each writer is reduced to one signature and its result dropped, since only whether it throws
// matters here. The name goes into the failure message.
const std::vector<std::pair<std::string, Writer>>& writers() {
    static const std::vector<std::pair<std::string, Writer>> all = {
        {"text", [](const Input& i) { cutPlanText(i.cutList, i.plan, i.figures, false); }},
        {"json", [](const Input& i) { cutPlanJson(i.cutList, i.plan, i.figures); }},
        {"svg", [](const Input& i) { cutPlanSvg(i.cutList, i.plan, i.figures, true); }},
        {"breaks", [](const Input& i) { diagramBreaks(i.cutList, i.plan, i.figures, true); }},
    };
    return all;
}

TEST(CutPlanRefusalTest, WritersRefuseWhatTheyCannotTake) {
    struct Case {
        std::string name;
        std::function<void(Input&)> spoil;
    };
    const std::vector<Case> cases = {
        {"no such stock type", [](Input& i) { i.plan.wholes[0].stock = 1; }},
        {"no such part type", [](Input& i) { i.plan.wholes[0].pieces[1] = 5; }},
        {"a part cut too often",
         [](Input& i) {
             i.plan.wholes.push_back({0, {0}});
         }},
        {"stock used too often",
         [](Input& i) {
             // The two pieces are split over two wholes, so the part count stays at two and only
             // the stock count of one is exceeded.
             i.plan.wholes = {{0, {0}}, {0, {0}}};
         }},
        {"a whole too short", [](Input& i) { i.cutList.parts[0].size = Decimal::whole(600); }},
        {"an empty whole",
         [](Input& i) {
             i.plan.wholes.push_back({0, {}});
         }},
        {"a refused cut list", [](Input& i) { i.cutList.lossPerCut = Decimal{-1}; }},
        {"a negative bound", [](Input& i) { i.figures.lowerBound = Decimal{-1}; }},
    };
    for (const auto& [writer, write] : writers()) {
        // The unspoiled input must pass first; otherwise a writer that throws at everything would
        // pass all the cases below.
        EXPECT_NO_THROW(write(validInput())) << writer;
        for (const Case& c : cases) {
            // Each case starts from a fresh input, because spoil changes it in place and a second
            // fault could hide that the first goes unnoticed.
            Input input = validInput();
            c.spoil(input);
            EXPECT_THROW(write(input), std::invalid_argument) << writer << ": " << c.name;
        }
    }
}

}  // namespace
}  // namespace spaltwerk::formats
