// The cut list's printout on a recording canvas: the plan's text lines under the header, and
// pages broken between cutting patterns rather than inside them.

#include <spaltwerk/print/cut_list_report.h>

#include "checked_cut_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <spaltwerk/formats/cut_plan_text.h>
#include <spaltwerk/formats/saw_list.h>

#include "page_flow.h"
#include "recording_canvas.h"

namespace spaltwerk::print {
namespace {

using engine::Decimal;
using formats::CutPlanTextBlock;
using testing::DrawnText;
using testing::RecordingCanvas;

constexpr std::string_view kDate = "17.12.26";
constexpr int kLeft = 200;
constexpr int kFirstRow = 290;

// A cut list of one unlimited stock type and the plan that cuts each of the given groups of
// parts from a whole of its own; part p is 10 * (p + 1) long and named "Teil <p>".
struct CutListCase {
    engine::CutList cutList;
    engine::CutPlan plan;

    engine::CheckedCutPlan checkedPlan() const { return spaltwerk::testing::checkedPlan(cutList, plan); }
};

CutListCase wholesOfParts(const std::vector<std::vector<std::size_t>>& wholes) {
    CutListCase c;
    c.cutList.stock.push_back({Decimal::whole(100'000), {}, {}, "Latte", false});
    c.cutList.lossPerCut = Decimal::whole(2);
    c.cutList.text = "Werkstatt";
    for (const std::vector<std::size_t>& pieces : wholes) {
        for (const std::size_t part : pieces) {
            if (part >= c.cutList.parts.size()) {
                c.cutList.parts.resize(part + 1);
            }
            c.cutList.parts[part] = {Decimal::whole(10 * static_cast<std::int64_t>(part + 1)),
                                     c.cutList.parts[part].count + 1,
                                     "Teil " + std::to_string(part)};
        }
        c.plan.wholes.push_back({0, pieces});
    }
    return c;
}

// n wholes, each of one part of its own: n patterns of three lines.
CutListCase manyPatterns(std::size_t n) {
    std::vector<std::vector<std::size_t>> wholes;
    for (std::size_t w = 0; w < n; ++w) {
        wholes.push_back({w});
    }
    return wholesOfParts(wholes);
}

struct Printed {
    RecordingCanvas canvas;
    int rowBelow = 0;
};

Printed printed(const CutListCase& c, bool english) {
    Printed result;
    result.canvas.beginDocument();
    result.rowBelow = printCutList(c.checkedPlan(), english, result.canvas, kDate);
    return result;
}

std::vector<std::string> nonEmptyLines(const std::vector<CutPlanTextBlock>& blocks) {
    std::vector<std::string> lines;
    for (const CutPlanTextBlock& block : blocks) {
        for (const std::string& line : block.lines) {
            if (!line.empty()) {
                lines.push_back(line);
            }
        }
    }
    return lines;
}

// The drawn texts after the header, one a printed line.
std::vector<DrawnText> bodyOf(const RecordingCanvas& canvas) {
    const std::vector<DrawnText>& texts = canvas.texts();
    return {texts.begin() + 1, texts.end()};
}

TEST(CutListReport, HeaderThenThePlansTextLinesInCourier10) {
    const CutListCase c = wholesOfParts({{0, 0, 1}, {0, 0, 1}, {2}});
    for (const bool english : {false, true}) {
        const Printed p = printed(c, english);
        const std::vector<DrawnText>& texts = p.canvas.texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].row, 50);
        EXPECT_TRUE(texts[0].text.ends_with(kDate)) << texts[0].text;
        EXPECT_NE(texts[0].text.find(english ? "Calculation" : "Zerlege"), std::string::npos);

        const std::vector<std::string> lines =
            nonEmptyLines(formats::cutPlanTextBlocks(c.checkedPlan(), english));
        const std::vector<DrawnText> body = bodyOf(p.canvas);
        ASSERT_EQ(body.size(), lines.size());
        EXPECT_EQ(body[0].text, "Werkstatt");
        EXPECT_EQ(body[0].row, kFirstRow);
        for (std::size_t i = 0; i < body.size(); ++i) {
            EXPECT_EQ(body[i].text, lines[i]);
            EXPECT_EQ(body[i].column, kLeft);
            EXPECT_EQ(body[i].points, 10) << body[i].text;
            EXPECT_EQ(body[i].fontName, "Courier10");
            EXPECT_EQ(body[i].page, 1);
            if (i > 0) {
                // Empty lines of the text keep their room.
                EXPECT_EQ((body[i].row - body[i - 1].row) % kLineSpacing, 0);
                EXPECT_GT(body[i].row, body[i - 1].row);
            }
        }
        // The document is the caller's: begun before, ended after what follows.
        EXPECT_EQ(p.canvas.calls().front(), "begin");
        EXPECT_NE(p.canvas.calls().back(), "end");
        EXPECT_EQ(p.rowBelow, body.back().row + p.canvas.lineHeight(10));
    }
}

// The saw list prints as the plan does: its lines under the header, each run of bars with its
// box to tick on the page where it begins, never cut from its heading.
TEST(CutListReport, SawListPrintsItsBarsWithTheirBoxes) {
    const CutListCase c = manyPatterns(90);
    for (const bool english : {false, true}) {
        RecordingCanvas canvas;
        canvas.beginDocument();
        printSawList(c.checkedPlan(), english, canvas, kDate);
        const std::vector<formats::CutPlanTextBlock> blocks =
            formats::sawListBlocks(c.checkedPlan(), english);
        const std::vector<std::string> lines = nonEmptyLines(blocks);
        const std::vector<DrawnText> body = bodyOf(canvas);
        ASSERT_EQ(body.size(), lines.size());
        std::size_t line = 0;
        for (const formats::CutPlanTextBlock& block : blocks) {
            int page = -1;
            for (const std::string& text : block.lines) {
                if (text.empty()) {
                    continue;
                }
                EXPECT_EQ(body[line].text, text);
                EXPECT_TRUE(page < 0 || body[line].page == page) << text;
                page = body[line].page;
                ++line;
            }
        }
        EXPECT_GT(body.back().page, 1);  // ninety bars take more than a page
        EXPECT_EQ(std::count_if(body.begin(), body.end(),
                                [](const DrawnText& t) { return t.text.starts_with("[ ] "); }),
                  90);
    }
}

// Where each non-empty line of the text was drawn, by block.
struct PlacedBlock {
    const CutPlanTextBlock* block;
    std::vector<DrawnText> drawn;
};

std::vector<PlacedBlock> placedBlocks(const std::vector<CutPlanTextBlock>& blocks,
                                      const RecordingCanvas& canvas) {
    const std::vector<DrawnText> body = bodyOf(canvas);
    std::vector<PlacedBlock> placed;
    std::size_t next = 0;
    for (const CutPlanTextBlock& block : blocks) {
        PlacedBlock entry{&block, {}};
        for (const std::string& line : block.lines) {
            if (!line.empty()) {
                EXPECT_LT(next, body.size());
                if (next < body.size()) {
                    EXPECT_EQ(body[next].text, line);
                    entry.drawn.push_back(body[next++]);
                }
            }
        }
        placed.push_back(std::move(entry));
    }
    EXPECT_EQ(next, body.size());
    return placed;
}

TEST(CutListReport, PagesBreakBetweenPatternsAndKeepHeadingsWithWhatFollows) {
    const RecordingCanvas a4;
    const int lineHeight = a4.lineHeight(10);
    int mostPages = 0;
    // Every way the last patterns, the totals and the empty lines between can meet a page's end.
    for (std::size_t patterns = 1; patterns <= 110; ++patterns) {
        const CutListCase c = manyPatterns(patterns);
        const std::vector<CutPlanTextBlock> blocks =
            formats::cutPlanTextBlocks(c.checkedPlan(), false);
        const Printed p = printed(c, false);
        const std::string where = std::to_string(patterns) + " patterns";
        mostPages = std::max(mostPages, p.canvas.pages());

        const std::vector<PlacedBlock> placed = placedBlocks(blocks, p.canvas);
        for (std::size_t b = 0; b < placed.size(); ++b) {
            const std::vector<DrawnText>& drawn = placed[b].drawn;
            for (const DrawnText& line : drawn) {
                EXPECT_LE(line.row + lineHeight, kPageRows) << where << ": " << line.text;
            }
            if (drawn.empty()) {
                continue;
            }
            EXPECT_EQ(drawn.front().page, drawn.back().page) << where << ": " << drawn[0].text;
            if (placed[b].block->keepWithNext && b + 1 < placed.size() &&
                !placed[b + 1].drawn.empty()) {
                EXPECT_EQ(drawn.back().page, placed[b + 1].drawn.front().page)
                    << where << ": " << drawn[0].text;
            }
        }
        // A new page starts at its top, without an empty line above its first line.
        const std::vector<DrawnText> body = bodyOf(p.canvas);
        for (std::size_t i = 1; i < body.size(); ++i) {
            if (body[i].page != body[i - 1].page) {
                EXPECT_EQ(body[i].row, kNewPageRow + kLineSpacing) << where << ": " << body[i].text;
            }
        }
    }
    EXPECT_GE(mostPages, 3);
}

TEST(CutListReport, PatternLongerThanAPageRunsOnToTheNext) {
    std::vector<std::size_t> pieces;
    for (std::size_t part = 0; part < 90; ++part) {
        pieces.push_back(part);
    }
    const CutListCase c = wholesOfParts({pieces});
    const Printed p = printed(c, true);
    const std::vector<std::string> lines =
        nonEmptyLines(formats::cutPlanTextBlocks(c.checkedPlan(), true));
    const std::vector<DrawnText> body = bodyOf(p.canvas);
    ASSERT_EQ(body.size(), lines.size());
    EXPECT_EQ(p.canvas.pages(), 3);
    // The heading and the pattern start on the first page, right below the cut list's figures.
    const DrawnText& heading = p.canvas.find("Latte (100000): 1 bar");
    EXPECT_EQ(heading.page, 1);
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(body[i].text, lines[i]);
        EXPECT_LE(body[i].row + p.canvas.lineHeight(10), kPageRows) << body[i].text;
    }
}

}  // namespace
}  // namespace spaltwerk::print
