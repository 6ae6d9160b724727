// The cut list: what a stock type costs, what a whole may hold, the window's job as a cut list,
// the checks before any search, and what becomes of each whole of a plan.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>

#include "checked_cut_list.h"

namespace spaltwerk::engine {
namespace {

Decimal units(std::int64_t value) {
    return Decimal::whole(value);
}

CutList barsOf(std::int64_t length, std::vector<PartType> parts) {
    CutList cutList;
    cutList.stock.push_back({units(length), {}, {}, {}, false});
    cutList.parts = std::move(parts);
    return cutList;
}

TEST(CutListTest, CostIsThePriceElseNothingForAnOffcutElseTheLength) {
    EXPECT_EQ(costOf({units(6000), {}, {}, {}, false}), units(6000));
    EXPECT_EQ(costOf({units(6000), {}, Decimal{12'500}, {}, false}), Decimal{12'500});
    EXPECT_EQ(costOf({units(1200), 1, {}, {}, true}), units(0));
    EXPECT_EQ(costOf({units(1200), 1, units(3), {}, true}), units(3));
}

TEST(CutListTest, WindowJobBecomesOneUnlimitedStockTypeAndItsPartFields) {
    Job job;
    job.wholeSize = 1000;
    job.lossPerCut = 5;
    job.sizes[1] = 300;
    job.counts[1] = 4;
    job.sizes[12] = 120;
    job.counts[12] = 2;
    const CutList cutList = cutListOf(job, "Regal");
    ASSERT_EQ(cutList.stock.size(), 1u);
    EXPECT_EQ(cutList.stock[0].size, units(1000));
    EXPECT_FALSE(cutList.stock[0].count);
    EXPECT_EQ(costOf(cutList.stock[0]), units(1000));
    EXPECT_EQ(cutList.parts, (std::vector<PartType>{{units(300), 4, {}}, {units(120), 2, {}}}));
    EXPECT_EQ(cutList.lossPerCut, units(5));
    EXPECT_EQ(cutList.text, "Regal");
}

TEST(CutListTest, ChecksNameTheFirstProblem) {
    struct Case {
        std::string name;
        CutList cutList;
        std::optional<CutListRefusal> refusal;
    };
    CutList noStock = barsOf(1000, {{units(10), 1, {}}});
    noStock.stock.clear();
    CutList trimmed = barsOf(1000, {{units(995), 1, {}}});
    trimmed.trim = units(10);
    CutList offcutUsedUp = barsOf(500, {{units(600), 1, {}}});
    offcutUsedUp.stock.push_back({units(700), 0, {}, {}, true});
    CutList negativeLoss = barsOf(1000, {{units(10), 1, {}}});
    negativeLoss.lossPerCut = Decimal{-1};
    CutList tooMany = barsOf(1000, {{units(1), kMaxCutListPieces, {}}, {units(2), 1, {}}});
    CutList tooLong = barsOf(1000, {{units(10), 1, {}}});
    tooLong.stock.push_back({Decimal{kMaxCutListLength.thousandths + 1}, {}, {}, {}, false});
    const std::vector<Case> cases = {
        {"fine", barsOf(1000, {{units(1000), 1, {}}}), std::nullopt},
        {"no stock", noStock, CutListRefusal{CutListProblem::NoStock, {}, {}}},
        {"no parts", barsOf(1000, {}), CutListRefusal{CutListProblem::NoParts, {}, {}}},
        {"only counts of 0", barsOf(1000, {{units(10), 0, {}}}),
         CutListRefusal{CutListProblem::NoParts, {}, {}}},
        {"negative loss", negativeLoss, CutListRefusal{CutListProblem::Negative, {}, {}}},
        {"too many pieces", tooMany, CutListRefusal{CutListProblem::TooManyPieces, {}, {}}},
        {"stock too long", tooLong, CutListRefusal{CutListProblem::TooLong, {}, 1}},
        {"empty part", barsOf(1000, {{units(10), 1, {}}, {units(0), 3, {}}}),
         CutListRefusal{CutListProblem::EmptyPart, 1, {}}},
        {"longer than the stock", barsOf(1000, {{units(10), 1, {}}, {Decimal{1'000'001}, 1, {}}}),
         CutListRefusal{CutListProblem::PartFitsNoStock, 1, 0}},
        {"longer than the stock less its trim", trimmed,
         CutListRefusal{CutListProblem::PartFitsNoStock, 0, 0}},
        {"fits only stock that is used up", offcutUsedUp,
         CutListRefusal{CutListProblem::PartFitsNoStock, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing::refusalOf(c.cutList), c.refusal) << c.name;
    }
}

TEST(CutListTest, RefusalNamesThePartByNameOrByNumberAndLength) {
    CutList cutList = barsOf(1000, {{units(10), 1, {}}, {Decimal{2'408'500}, 1, {}}});
    const CutListRefusal refusal{CutListProblem::PartFitsNoStock, 1, 0};
    EXPECT_EQ(refusalMessage(cutList, refusal, true),
              "part 2 (2408.5) fits into no stock; the longest is 1000.");
    EXPECT_EQ(refusalMessage(cutList, refusal, false),
              "Teil 2 (2408.5) passt in kein Material; der längste ist 1000.");
    cutList.parts[1].name = "Sparren";
    EXPECT_EQ(refusalMessage(cutList, refusal, true), "Sparren fits into no stock; the longest is 1000.");
}

TEST(CutPlanTest, LeftoverIsARemnantLessItsCutOrWaste) {
    // The worked example: a remnant length of 500, one whole leaves 600, another 400.
    CutList cutList = barsOf(1000, {{units(400), 1, {}}, {units(597), 1, {}}});
    cutList.lossPerCut = units(3);
    cutList.remnant = units(500);
    const WholeUse first = wholeUseOf(testing::accepted(cutList), {0, {0}});
    EXPECT_EQ(first.leftover, units(600));
    EXPECT_EQ(first.remnant, units(597));
    EXPECT_EQ(first.waste, units(0));
    EXPECT_EQ(first.cuts, 1);
    const WholeUse second = wholeUseOf(testing::accepted(cutList), {0, {1}});
    EXPECT_EQ(second.leftover, units(403));
    EXPECT_EQ(second.remnant, units(0));
    EXPECT_EQ(second.waste, units(403));

    const CutPlanTotals totals = totalsOf(testing::accepted(cutList), {{{0, {0}}, {0, {1}}}});
    EXPECT_EQ(totals.cost, units(2000));
    EXPECT_EQ(totals.remnants, units(597));
    EXPECT_EQ(totals.remnantCount, 1);
    EXPECT_EQ(totals.waste, units(403));
    EXPECT_EQ(totals.parts, units(997));
}

TEST(CutPlanTest, TrimAndLossesDecideWhatFits) {
    // Whole 1000, loss 5: 500 and 495 fit exactly, 500 and 496 do not.
    CutList cutList = barsOf(1000, {{units(500), 1, {}}, {units(495), 1, {}}});
    cutList.lossPerCut = units(5);
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0, 1}}}}), std::nullopt);
    EXPECT_EQ(wholeUseOf(testing::accepted(cutList), {0, {0, 1}}).cuts, 1);
    cutList.parts[1].size = units(496);
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0, 1}}}}), "whole 1 is too short for its pieces");
    cutList.parts[1].size = units(485);
    cutList.trim = units(10);
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0, 1}}}}), std::nullopt);
    EXPECT_EQ(wholeUseOf(testing::accepted(cutList), {0, {0, 1}}).leftover, units(0));
}

TEST(CutPlanTest, ViolationsOfCountsAndStock) {
    CutList cutList = barsOf(100, {{units(60), 2, {}}});
    cutList.stock[0].count = 1;
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0}}, {0, {0}}}}),
              "stock type 1 is used 2 times, but there are 1");
    cutList.stock[0].count.reset();
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0}}}}), "part type 1 is cut 1 times, its count is 2");
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{1, {0}}}}), "whole 1 names no stock type");
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {}}}}), "whole 1 holds no piece");
}

}  // namespace
}  // namespace spaltwerk::engine
