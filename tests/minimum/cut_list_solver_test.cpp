// The cut list's cheapest plan: worked examples, stock that runs short, every plan of seeded
// random cut lists against the rules, and the least cost of small ones against trying every plan.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>
#include <spaltwerk/minimum/cut_list_solver.h>
#include "checked_cut_list.h"
#include "exhaustive_cut_list.h"
#include "random_cut_lists.h"

namespace spaltwerk::minimum {
namespace {

using engine::CheckedCutPlan;
using engine::CutList;
using engine::Decimal;
using spaltwerk::testing::accepted;
using spaltwerk::testing::Random;

// Cut lists made by hand or drawn from a fixed seed pass through accepted into the solver, and the
// outcome is compared with something known independently. For the worked examples that is a cost
// and a count of wholes; for random lists it is a second run, a run without the second stage, a
// separate run for each material, or an enumeration of all plans. Tests that need a plan fetch it
// through solutionOf, which turns a shortage into an exception that names the round or example.
// Random draws depend on their order, so an added draw changes the lists of all later rounds.
Decimal units(std::int64_t value) {
    return Decimal::whole(value);
}

// The plan of an outcome that must have one; the solver checked it against the cut list's rules
// and its bounds against its costs (engine::checkCutPlan), or it would have thrown.
const CheckedCutPlan& solutionOf(const CutListOutcome& outcome, const std::string& where) {
    if (const auto* shortage = std::get_if<StockShortage>(&outcome)) {
        throw std::runtime_error(where + ": no plan, " + std::to_string(shortage->leftOver.size()) +
                                 " parts left over");
    }
    // The reference points into the outcome, so callers keep the outcome in a variable of their
    // own for as long as they use the plan or its figures.
    return std::get<CheckedCutPlan>(outcome);
}

// How many wholes of each stock type the plan uses.
std::map<std::size_t, int> wholesByStock(const engine::CutPlan& plan) {
    // A stock type that the plan leaves unused gets no entry, so an expected map must omit it
    // rather than list it with 0.
    std::map<std::size_t, int> used;
    for (const engine::CutWhole& whole : plan.wholes) {
        ++used[whole.stock];
    }
    return used;
}

struct Example {
    std::string name;
    CutList cutList;
    std::map<std::size_t, int> wholes;  // by stock type
    Decimal cost;
};

// Lengths and loss are in whole units. In the stock entries an empty second value sets no limit on
// the number of wholes, and an empty third value makes a whole cost its length, or nothing if the
// last value marks it as an offcut. Settings not passed here, such as the remnant length, keep
// their defaults and are set by the test afterwards.
CutList example(std::vector<engine::StockType> stock, std::vector<engine::PartType> parts,
                std::int64_t loss = 0) {
    CutList cutList;
    cutList.stock = std::move(stock);
    cutList.parts = std::move(parts);
    cutList.lossPerCut = units(loss);
    return cutList;
}

TEST(CutListSolverTest, WorkedExamples) {
    // The costs can be redone by hand. Cheap stock: two 7000s at 3500 and two 6950s at their
    // length give 7000 + 13900 = 20900. Losses: 500 + 5 + 495 = 1000 just fits, while 496 makes
    // 1001 and needs a second whole. Free offcuts: the pieces add up to 2000 and fill two wholes
    // exactly, as 500 + 250 + 250 and 400 + 300 + 300. Prices: two short bars at 10 beat one long
    // bar at 25, although the long one would mean fewer wholes.
    const std::vector<Example> examples = {
        // Two 2408 fit a 6950 with 2134 left, three a 7000 with -224 short: the cheap 7000s
        // hold two each, as do the 6950s.
        {"cheap stock in short supply",
         example({{units(6950), 8, {}, {}, false}, {units(7000), 2, units(3500), {}, false}},
                 {{units(2408), 8, {}}}),
         {{0, 2}, {1, 2}},
         units(20900)},
        {"the shortest stock that holds the parts",
         example({{units(80), {}, {}, {}, false},
                  {units(100), {}, {}, {}, false},
                  {units(110), {}, {}, {}, false}},
                 {{units(20), 4, {}}}),
         {{0, 1}},
         units(80)},
        {"an offcut first",
         example({{units(6000), {}, {}, {}, false}, {units(1200), 1, {}, {}, true}},
                 {{units(1150), 1, {}}}),
         {{1, 1}},
         units(0)},
        {"an offcut too short",
         example({{units(6000), {}, {}, {}, false}, {units(1200), 1, {}, {}, true}},
                 {{units(1250), 1, {}}}),
         {{0, 1}},
         units(6000)},
        {"losses between pieces only",
         example({{units(1000), {}, {}, {}, false}}, {{units(500), 1, {}}, {units(495), 1, {}}},
                 5),
         {{0, 1}},
         units(1000)},
        {"one loss too many",
         example({{units(1000), {}, {}, {}, false}}, {{units(500), 1, {}}, {units(496), 1, {}}},
                 5),
         {{0, 2}},
         units(2000)},
        // Free offcuts: every plan costs nothing, and the fewer wholes win.
        {"fewer free offcuts",
         example({{units(1000), 5, {}, {}, true}},
                 {{units(500), 1, {}}, {units(400), 1, {}}, {units(300), 2, {}}, {units(250), 2, {}}}),
         {{0, 2}},
         units(0)},
        // One 6 m bar or two 3 m bars cost the same: the fewer wholes win.
        {"fewer wholes at one price",
         example({{units(3000), {}, {}, {}, false}, {units(6000), {}, {}, {}, false}},
                 {{units(3000), 2, {}}}),
         {{1, 1}},
         units(6000)},
        {"prices rather than lengths",
         example({{units(3000), {}, units(10), {}, false}, {units(6000), {}, units(25), {}, false}},
                 {{units(2900), 2, {}}}),
         {{0, 2}},
         units(20)},
    };
    for (const Example& e : examples) {
        const CutListOutcome outcome = solveCutList(accepted(e.cutList));
        const CheckedCutPlan& solution = solutionOf(outcome, e.name);
        EXPECT_EQ(wholesByStock(solution.plan()), e.wholes) << e.name;
        EXPECT_EQ(solution.figures().cost, e.cost) << e.name;
        // Reaching the right cost is not enough: the solver must also report that no cheaper plan
        // exists.
        EXPECT_TRUE(solution.figures().proven) << e.name;
    }
}

TEST(CutListSolverTest, RemnantOfTheWholeThatLeavesEnough) {
    CutList cutList = example({{units(1000), {}, {}, {}, false}},
                              {{units(400), 1, {}}, {units(600), 1, {}}}, 3);
    // The least length that counts as a remnant: of the two rests, one lies above 500 and the
    // other below.
    cutList.remnant = units(500);
    // 400 + 3 + 600 = 1003 does not fit: two wholes, leaving 600 and 400.
    const CutListOutcome outcome = solveCutList(accepted(cutList));
    const CheckedCutPlan& solution = solutionOf(outcome, "remnant");
    const engine::CutPlanTotals totals = engine::totalsOf(solution.cutList(), solution.plan());
    EXPECT_EQ(totals.remnantCount, 1);
    // Cutting the remnant free costs one loss: 1000 - 400 - 3 = 597. That loss is in neither
    // total, since the parts' 1000 + 597 + 400 make 1997 of the 2000 used.
    EXPECT_EQ(totals.remnants, units(597));
    EXPECT_EQ(totals.waste, units(400));
}

TEST(CutListSolverTest, WholeWhosePiecesFitElsewhereLeavesThePlan) {
    // Free offcuts: every plan costs nothing. The greedy start cuts 600 and 300 from one offcut,
    // 300 and 250 from a second, and 250 from a third; the third's piece fits into the first.
    CutList cutList = example({{units(1000), 5, {}, {}, true}},
                              {{units(600), 1, {}}, {units(300), 2, {}}, {units(250), 2, {}}});
    const CutListOutcome outcome = solveCutList(accepted(cutList));
    // The pieces add up to 1700, so one whole cannot do; two can, as 600 + 300 = 900 and 300 + 250
    // + 250 = 800. Cost cannot tell the plans apart here, so the number of wholes is checked.
    EXPECT_EQ(solutionOf(outcome, "free offcuts").plan().wholes.size(), 2u);
}

TEST(CutListSolverTest, StockThatRunsShortNamesThePartsLeftOver) {
    // Each 900 needs a 1000 to itself and there are two of those, so one of three stays over; the
    // 450 fits the offcut of 500.
    CutList cutList = example({{units(1000), 2, {}, {}, false}, {units(500), 1, {}, {}, true}},
                              {{units(900), 3, {}}, {units(450), 1, {}}});
    cutList.parts[0].name = "Sparren";
    const CutListOutcome outcome = solveCutList(accepted(cutList));
    ASSERT_TRUE(std::holds_alternative<StockShortage>(outcome));
    const StockShortage& shortage = std::get<StockShortage>(outcome);
    EXPECT_TRUE(shortage.proven);
    // One piece of the part at index 0. The message looks up the name by that index, which is why
    // the part is named above.
    EXPECT_EQ(shortage.leftOver, (std::vector<engine::PartCount>{{0, 1}}));
    EXPECT_EQ(engine::shortageMessage(cutList, shortage.leftOver, shortage.proven, true),
              "The stock cannot hold all parts; left over: 1 \xC3\x97 Sparren.");
}

TEST(CutListSolverTest, EveryPlanOfRandomCutListsKeepsTheRulesWithAndWithoutTheSecondStage) {
    Random random(2612);
    for (int round = 0; round < 60; ++round) {
        spaltwerk::testing::CutListKind kind;
        kind.partTypes = random.between(1, 25);
        kind.mostPerType = random.between(1, 40);
        kind.costsAreLengths = random.oneIn(2);
        kind.withOffcuts = random.oneIn(2);
        // Stock is limited in about three of four rounds. A shortage would still make solutionOf
        // throw, so the generator has to supply enough stock for all parts.
        kind.limitedCounts = !random.oneIn(4);
        const CutList cutList = spaltwerk::testing::randomCutList(random, kind);
        const std::string where = "round " + std::to_string(round);
        const CutListOutcome first = solveCutList(accepted(cutList));
        const engine::CutPlanFigures& figures = solutionOf(first, where).figures();
        // The second stage keeps the cost (or lowers it) and never adds a pattern.
        WorkLimits withoutSetups = cutListWorkLimits();
        // No work for the second stage, with the other limits as they are by default, so any
        // difference between the two runs comes from that stage.
        withoutSetups.patternWork = 0;
        const CutListOutcome unchanged = solveCutList(accepted(cutList), withoutSetups);
        const engine::CutPlanFigures& before = solutionOf(unchanged, where).figures();
        EXPECT_LE(figures.cost, before.cost) << where;
        // The bound on the cost must not depend on the second stage, so it is compared for
        // equality, while cost and patterns may improve.
        EXPECT_EQ(figures.lowerBound, before.lowerBound) << where;
        EXPECT_LE(figures.patterns, before.patterns) << where;
        EXPECT_LE(figures.patternsLowerBound, figures.patterns) << where;
        // Every tenth round is solved again, and the whole plans are compared, not just their
        // figures: equal input must give the same plan even where several cost the same.
        if (round % 10 == 0) {
            const CutListOutcome again = solveCutList(accepted(cutList));
            EXPECT_EQ(solutionOf(again, where).plan(), solutionOf(first, where).plan())
                << where << ": another plan on the second run";
        }
    }
}

TEST(CutListSolverTest, EachMaterialIsPlannedAsACutListOfItsOwn) {
    Random random(2812);
    for (int round = 0; round < 12; ++round) {
        spaltwerk::testing::CutListKind kind;
        kind.partTypes = random.between(1, 12);
        kind.mostPerType = random.between(1, 20);
        kind.costsAreLengths = random.oneIn(2);
        kind.withOffcuts = random.oneIn(2);
        const CutList cutList =
            spaltwerk::testing::materialsCutList(random, kind, random.between(2, 3));
        const std::string where = "round " + std::to_string(round);
        const engine::CheckedCutList checked = accepted(cutList);
        const CutListOutcome outcome = solveCutList(checked);
        const CheckedCutPlan& plan = solutionOf(outcome, where);
        for (const engine::CutWhole& whole : plan.plan().wholes) {
            for (const std::size_t part : whole.pieces) {
                // No piece may come from a whole of another material, even where that would be
                // cheaper.
                ASSERT_EQ(checked.materialOfPart(part), checked.materialOfStock(whole.stock))
                    << where;
            }
        }
        Decimal cost;
        Decimal bound;
        for (std::size_t m = 0; m < checked.materials().size(); ++m) {
            const CutListOutcome one =
                solveCutList(accepted(spaltwerk::testing::oneMaterialOf(checked, m)));
            const engine::CutPlanFigures& figures = solutionOf(one, where).figures();
            // Planning the materials together must change nothing for any of them: all figures
            // have to equal those of a run on that material alone, not just the cost.
            EXPECT_EQ(plan.materialFigures()[m], figures) << where << ", material " << m;
            // Added up in integer thousandths, so the sums are exact and can be compared for
            // equality below.
            cost.thousandths += figures.cost.thousandths;
            bound.thousandths += figures.lowerBound.thousandths;
        }
        EXPECT_EQ(plan.figures().cost, cost) << where;
        EXPECT_EQ(plan.figures().lowerBound, bound) << where;
    }
}

TEST(CutListSolverTest, MatchesTryingEveryPlanWhereMaterialsAndNamesRuleOutStock) {
    Random random(1912);
    int planned = 0;
    for (int round = 0; round < 800; ++round) {
        const CutList cutList = spaltwerk::testing::tinyCutList(random, true);
        // Random lists may break the cut list's own rules; those are skipped, as they have no plan
        // to compare.
        if (spaltwerk::testing::refusalOf(cutList)) {
            continue;
        }
        const std::string where = "round " + std::to_string(round);
        const engine::CheckedCutList checked = accepted(cutList);
        const std::optional<testing::LeastPlan> least = testing::leastPlanByEnumeration(checked);
        const CutListOutcome outcome = solveCutList(checked);
        // No value means that no plan holds all parts, and the solver must then report a shortage.
        // The reverse is covered too: a shortage where the enumeration found a plan makes
        // solutionOf throw.
        if (!least) {
            ASSERT_TRUE(std::holds_alternative<StockShortage>(outcome)) << where;
            continue;
        }
        EXPECT_EQ(solutionOf(outcome, where).figures().cost.thousandths, least->cost) << where;
        ++planned;
    }
    // Skipped and short rounds check no cost, so this floor keeps the test from passing on a
    // generator that rarely gives a plan.
    EXPECT_GT(planned, 200);
}

TEST(CutListSolverTest, MatchesTryingEveryPlanOnSmallCutLists) {
    Random random(1812);
    int planned = 0;
    int short_ = 0;
    for (int round = 0; round < 1500; ++round) {
        const CutList cutList = spaltwerk::testing::tinyCutList(random);
        if (spaltwerk::testing::refusalOf(cutList)) {
            continue;
        }
        const std::string where = "round " + std::to_string(round);
        const engine::CheckedCutList checked = accepted(cutList);
        const std::optional<testing::LeastPlan> least = testing::leastPlanByEnumeration(checked);
        const CutListOutcome outcome = solveCutList(checked);
        if (!least) {
            ASSERT_TRUE(std::holds_alternative<StockShortage>(outcome)) << where;
            // The enumeration has tried everything, so on lists this small the solver must be
            // certain of the shortage as well and name what is left over.
            EXPECT_TRUE(std::get<StockShortage>(outcome).proven) << where;
            EXPECT_FALSE(std::get<StockShortage>(outcome).leftOver.empty()) << where;
            ++short_;
            continue;
        }
        const engine::CutPlanFigures& figures = solutionOf(outcome, where).figures();
        EXPECT_EQ(figures.cost.thousandths, least->cost) << where;
        EXPECT_TRUE(figures.proven) << where;
        // The fewest patterns at that cost: never fewer than a plan can have, nor a bound above.
        EXPECT_GE(figures.patterns, least->patterns) << where;
        // With 2 as the true fewest, a plan of 3 patterns with a bound of 2 passes, but a bound of
        // 3 would be false and fails.
        EXPECT_LE(figures.patternsLowerBound, least->patterns) << where;
        // Without the second stage: the same cost, and never fewer patterns.
        WorkLimits withoutSetups = cutListWorkLimits();
        withoutSetups.patternWork = 0;
        const CutListOutcome unchanged = solveCutList(checked, withoutSetups);
        const engine::CutPlanFigures& before = solutionOf(unchanged, where).figures();
        // Equality, where the larger random lists allow a lower cost: here the cost is already the
        // least possible, so the second stage has nothing left to save but patterns.
        EXPECT_EQ(before.cost, figures.cost) << where;
        EXPECT_GE(before.patterns, figures.patterns) << where;
        ++planned;
    }
    // The generator must give both kinds, or half the comparison is idle.
    EXPECT_GT(planned, 500);
    EXPECT_GT(short_, 10);
}

}  // namespace
}  // namespace spaltwerk::minimum
