// The cut list: what a stock type costs, what a whole may hold, the window's job as a cut list,
// the checks before any search, and what becomes of each whole of a plan.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/engine/cut_plan.h>

#include "checked_cut_list.h"

namespace spaltwerk::engine {
namespace {

// A Decimal counts thousandths, so units(6000) equals Decimal{6'000'000}, and Decimal{12'500} is
// 12.5.
Decimal units(std::int64_t value) {
    return Decimal::whole(value);
}

// One stock type without a count, which means unlimited, and without a price, name or material; it
// is no offcut. Loss, trim and remnant length keep their defaults until a test sets them.
CutList barsOf(std::int64_t length, std::vector<PartType> parts) {
    CutList cutList;
    cutList.stock.push_back({units(length), {}, {}, {}, false});
    cutList.parts = std::move(parts);
    return cutList;
}

TEST(CutListTest, CostIsThePriceElseNothingForAnOffcutElseTheLength) {
    EXPECT_EQ(costOf({units(6000), {}, {}, {}, false}), units(6000));
    EXPECT_EQ(costOf({units(6000), {}, Decimal{12'500}, {}, false}), Decimal{12'500});
    // Only the missing price makes this offcut free. The next one has a price, and that wins over
    // being an offcut.
    EXPECT_EQ(costOf({units(1200), 1, {}, {}, true}), units(0));
    EXPECT_EQ(costOf({units(1200), 1, units(3), {}, true}), units(3));
}

TEST(CutListTest, WindowJobBecomesOneUnlimitedStockTypeAndItsPartFields) {
    Job job;
    job.wholeSize = 1000;
    job.lossPerCut = 5;
    job.sizes[1] = 300;
    job.counts[1] = 4;
    // Fields 2 to 11 are blank and yield no part type, so field 12 becomes the second part type,
    // not the twelfth.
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

// A refusal carries the problem and then the index of the part type and of the stock type it
// concerns, both counted from 0 and left empty where none is to blame.
TEST(CutListTest, ChecksNameTheFirstProblem) {
    struct Case {
        std::string name;
        CutList cutList;
        std::optional<CutListRefusal> refusal;
    };
    CutList noStock = barsOf(1000, {{units(10), 1, {}}});
    noStock.stock.clear();
    // 995 would fit into 1000, but the trim of 10 leaves only 990.
    CutList trimmed = barsOf(1000, {{units(995), 1, {}}});
    trimmed.trim = units(10);
    // The offcut of 700 would hold the part of 600, but its count is 0. The refusal therefore
    // points at stock type 0, the bar of 500, as the longest that can still be used.
    CutList offcutUsedUp = barsOf(500, {{units(600), 1, {}}});
    offcutUsedUp.stock.push_back({units(700), 0, {}, {}, true});
    // One thousandth below zero is already negative.
    CutList negativeLoss = barsOf(1000, {{units(10), 1, {}}});
    negativeLoss.lossPerCut = Decimal{-1};
    // The first part type alone reaches the limit, and the single piece of the second goes one
    // over it. The limit is on all pieces together, not on each part type.
    CutList tooMany = barsOf(1000, {{units(1), kMaxCutListPieces, {}}, {units(2), 1, {}}});
    CutList tooLong = barsOf(1000, {{units(10), 1, {}}});
    // One thousandth over the longest length allowed, on the second stock type, hence index 1 in
    // the refusal.
    tooLong.stock.push_back({Decimal{kMaxCutListLength.thousandths + 1}, {}, {}, {}, false});
    // The first case sets the border: a part of 1000 fits a bar of 1000, while further down
    // 1'000'001 thousandths, one more than the bar, is refused.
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

// The last argument picks the language, true for English. The refusal is built by hand, so this
// checks the wording alone. Its indices count from 0 but the text counts from 1: part index 1
// reads "part 2". The length is printed without trailing zeros, and a part with a name shows
// neither number nor length.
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

// A carport of two materials: posts only from the 4 m bars, rafters from either length; laths
// of their own material, with its own loss and remnant length.
CutList carport() {
    CutList cutList;
    // Each entry gives size, count, price, name, whether it is an offcut, and material. The name
    // "4 m" stands twice, for 4000 and for 2500, so a stock name can mean several types. The
    // blanks in " KVH 60 " are there on purpose: it has to be the same material as "KVH 60".
    cutList.stock = {{units(4000), {}, {}, "4 m", false, "KVH 120"},
                     {units(6000), {}, {}, "6 m", false, " KVH 60 "},
                     {units(5000), 2, {}, "5 m", false, "KVH 60"},
                     {units(3000), {}, {}, "Latte", false, "Latte"},
                     {units(2500), {}, {}, "4 m", false, "KVH 120"}};
    // The fifth value lists the stock names a part may be cut from. Without it, as for the rafters
    // and laths, the material alone decides.
    cutList.parts = {{units(2400), 4, "Pfosten", "KVH 120", {"4 m"}},
                     {units(4500), 6, "Sparren", "KVH 60"},
                     {units(750), 12, "Lattung", "Latte"}};
    cutList.lossPerCut = units(3);
    cutList.remnant = units(500);
    // A material's own settings replace the loss and remnant length given for the whole list, here
    // for Latte. The two KVH materials have no entry and fall back on 3 and 500. "Unused" belongs
    // to no stock or part and does not show up in the checked list.
    cutList.materials = {{"Latte", units(1), {}, units(1000)}, {"Unused", units(9), {}, {}}};
    return cutList;
}

TEST(CutListTest, MaterialsDecideWhichPartMayLieOnWhichStock) {
    const CheckedCutList checked = testing::accepted(carport());
    // The material numbers asked for below are indices into this list, so its order counts.
    ASSERT_EQ(checked.materials(),
              (std::vector<Material>{{"KVH 120", units(3), {}, units(500)},
                                     {"KVH 60", units(3), {}, units(500)},
                                     {"Latte", units(1), {}, units(1000)}}));
    EXPECT_EQ(checked.materialOfStock(1), 1u);  // blanks around a name do not count
    EXPECT_EQ(checked.materialOfStock(4), 0u);
    EXPECT_EQ(checked.materialOfPart(2), 2u);
    // One row per part type, one column per stock type. The posts get columns 0 and 4, the two
    // types named "4 m"; the rafters both KVH 60 lengths; the laths only their own bar.
    const std::vector<std::vector<bool>> mayCut = {{true, false, false, false, true},
                                                   {false, true, true, false, false},
                                                   {false, false, false, true, false}};
    for (std::size_t p = 0; p < mayCut.size(); ++p) {
        for (std::size_t s = 0; s < mayCut[p].size(); ++s) {
            EXPECT_EQ(checked.mayCut(p, s), mayCut[p][s]) << "part " << p << ", stock " << s;
        }
    }
    // The whole rule gives plain thousandths, so the loss of 1 for Latte reads 1000.
    EXPECT_EQ(checked.wholeRule(3).lossPerCut, 1000);
    // A post of 2400 would fit the 6000 bar by length; its material is what forbids it. The plan's
    // indices count from 0, the message from 1.
    EXPECT_EQ(planViolation(checked, {{{1, {0}}}}),
              "whole 1 holds a piece of part type 1, which may not be cut from stock type 2");
    // The remnant length of the whole's material: 3000 - 750 - 1 leaves a rest of 2249.
    const WholeUse lath = wholeUseOf(checked, {3, {2}});
    EXPECT_EQ(lath.remnant, units(2249));
}

// Each case spoils a fresh carport in one place and expects the refusal and its text in both
// languages. After part and stock, a refusal can also carry the index of the material's settings
// and, last, the index of the name in the part's own list of stock names: in {"4 m", "Latte"} the
// unknown one is 1.
TEST(CutListTest, MaterialRefusalsNameThePartItsMaterialAndTheStock) {
    struct Case {
        std::string name;
        std::function<void(CutList&)> spoil;
        CutListRefusal refusal;
        std::string english;
        std::string german;
    };
    // Lengths are compared within the part's material: a lath of 3'000'001 thousandths is refused
    // for the 3000 bar, although the 4000, 5000 and 6000 bars of other materials are longer.
    const std::vector<Case> cases = {
        {"a material without stock",
         [](CutList& c) { c.parts[1].material = "BSH"; },
         {CutListProblem::NoStockOfMaterial, 1, {}},
         "Sparren: there is no stock of \"BSH\".",
         "Sparren: es gibt keinen Stab aus \"BSH\"."},
        {"the unnamed material without stock",
         [](CutList& c) { c.parts[1].material = " "; },
         {CutListProblem::NoStockOfMaterial, 1, {}},
         "Sparren: there is no stock without a material.",
         "Sparren: es gibt keinen Stab ohne Material."},
        {"a stock name of another material",
         [](CutList& c) { c.parts[0].stock = {"4 m", "Latte"}; },
         {CutListProblem::UnknownStockName, 0, {}, {}, 1},
         "Pfosten: there is no stock \"Latte\" of \"KVH 120\".",
         "Pfosten: es gibt keinen Stab \"Latte\" aus \"KVH 120\"."},
        {"longer than its material's stock",
         [](CutList& c) { c.parts[2].size = Decimal{3'000'001}; },
         {CutListProblem::PartFitsNoStock, 2, 3},
         "Lattung fits into no stock of \"Latte\"; the longest is 3000.",
         "Lattung passt in keinen Stab aus \"Latte\"; der längste ist 3000."},
        {"longer than every stock it names",
         [](CutList& c) {
             // Both bars the posts name become shorter than 2400. The refusal points at the longer
             // of the two, index 4 with 2300, since the message quotes the longest length.
             c.stock[0].size = units(2000);
             c.stock[4].size = units(2300);
         },
         {CutListProblem::PartFitsNoStock, 0, 4},
         "Pfosten fits into no stock of \"KVH 120\"; the longest is 2300.",
         "Pfosten passt in keinen Stab aus \"KVH 120\"; der längste ist 2300."},
        {"a material's settings twice",
         [](CutList& c) { c.materials.push_back({" Latte", {}, {}, {}}); },
         {CutListProblem::MaterialTwice, {}, {}, 2},
         "The material \"Latte\" has settings twice.",
         "Das Material \"Latte\" hat zweimal Einstellungen."},
        {"a material's negative trim",
         [](CutList& c) { c.materials[1].trim = Decimal{-1}; },
         {CutListProblem::Negative, {}, {}, 1},
         "The loss, trim and remnant length of \"Unused\": no length, count or price may be "
         "negative.",
         "Schnittverlust, Besäumung und Restlänge von \"Unused\": keine Länge, Anzahl oder kein "
         "Preis darf negativ sein."},
        {"too many stock types of one material",
         [](CutList& c) {
             // One Latte type is there already, so with as many copies as the limit allows the
             // last one is one too many. With a limit of 30 the copies take indices 5 to 34, and
             // 34 is refused as the 31st of Latte. A count over all materials would already have
             // stopped at index 30.
             c.stock.insert(c.stock.end(), kMaxCutListStockTypes, c.stock[3]);
         },
         {CutListProblem::TooManyStockTypes, {}, 5 + kMaxCutListStockTypes - 1},
         "Too many stock types of \"Latte\": at most 30.",
         "Zu viele Materiallängen aus \"Latte\": höchstens 30."},
    };
    for (const Case& c : cases) {
        CutList cutList = carport();
        c.spoil(cutList);
        EXPECT_EQ(testing::refusalOf(cutList), c.refusal) << c.name;
        // The texts are built from the expected refusal, not from the one returned, so wording and
        // check are judged apart.
        EXPECT_EQ(refusalMessage(cutList, c.refusal, true), c.english) << c.name;
        EXPECT_EQ(refusalMessage(cutList, c.refusal, false), c.german) << c.name;
    }
}

// Where each piece of a whole starts and how many cuts the saw makes, worked by hand: the trim
// (its cut included), each piece and one loss after it.
TEST(CutPlanTest, PiecesStartAfterTheTrimThePiecesBeforeAndTheirLosses) {
    struct Case {
        std::string name;
        std::int64_t trim;        // thousandths
        std::int64_t loss;        // thousandths
        std::vector<std::int64_t> sizes;  // thousandths
        std::vector<std::int64_t> starts;
        // One cut for the trim, if there is any, and one after each piece, except where the last
        // piece ends exactly at the end of the whole. So the first case has 1 + 2 = 3, the second
        // 2 and the third 1.
        std::int64_t cuts;
    };
    const std::vector<Case> cases = {
        // 1000, trim 10, loss 3: 10 + 400 + 3 = 413, + 300 + 3; 287 left, cut off.
        {"trim and loss", 10'000, 3'000, {400'000, 300'000}, {10'000, 413'000}, 3},
        // Without a trim the first piece starts at 0 and there is no trim cut.
        {"no trim", 0, 3'000, {400'000, 300'000}, {0, 403'000}, 2},
        // The last piece ends the whole: 500 + 5 + 495 = 1000, one cut between them.
        {"ends the whole", 0, 5'000, {500'000, 495'000}, {0, 505'000}, 1},
        // Decimals: 10.5 + 250.25 + 3.125 = 263.875.
        {"decimals", 10'500, 3'125, {250'250, 100'000}, {10'500, 263'875}, 3},
    };
    for (const Case& c : cases) {
        CutList cutList = barsOf(1000, {});
        cutList.trim = Decimal{c.trim};
        cutList.lossPerCut = Decimal{c.loss};
        CutWhole whole{0, {}};
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // Each piece gets a part type of its own with a count of 1, so piece i is part type i
            // and the plan meets the counts exactly. The parts have to be in place before the list
            // is checked, because a list without parts is refused.
            cutList.parts.push_back({Decimal{c.sizes[i]}, 1, {}});
            whole.pieces.push_back(i);
        }
        const CheckedCutList checked = testing::accepted(cutList);
        std::vector<Decimal> starts;
        for (const std::int64_t start : c.starts) {
            starts.push_back(Decimal{start});
        }
        EXPECT_EQ(pieceStarts(checked, whole), starts) << c.name;
        EXPECT_EQ(sawCutsOf(checked, whole), c.cuts) << c.name;
    }
}

TEST(CutPlanTest, CheckedPlanRefusesWhatBreaksARuleOrItsBounds) {
    struct Case {
        std::string name;
        CutPlan plan;
        std::vector<Decimal> bounds;
        // Stays empty in the cases that are not about the number of patterns.
        std::vector<std::int64_t> patternBounds = {};
    };
    // With one bar of 1000 and two parts of 400, the plan that works is a single whole holding
    // both pieces. It costs 1000 and has one pattern, which is what the bounds below are measured
    // against.
    CutList cutList = barsOf(1000, {{units(400), 2, {}}});
    cutList.stock[0].count = 1;
    const std::vector<Case> cases = {
        {"no such stock type", {{{1, {0, 0}}}}, {units(1000)}},
        {"no such part type", {{{0, {0, 5}}}}, {units(1000)}},
        {"a part cut too often", {{{0, {0, 0}}, {0, {0}}}}, {units(1000)}},
        {"stock used too often", {{{0, {0}}, {0, {0}}}}, {units(1000)}},
        {"an empty whole", {{{0, {0, 0}}, {0, {}}}}, {units(1000)}},
        {"a negative bound", {{{0, {0, 0}}}}, {Decimal{-1}}},
        {"a bound above the cost", {{{0, {0, 0}}}}, {units(1001)}},
        {"a bound too few", {{{0, {0, 0}}}}, {}},
        {"a bound on the patterns above them", {{{0, {0, 0}}}}, {units(900)}, {2}},
        {"a negative bound on the patterns", {{{0, {0, 0}}}}, {units(900)}, {-1}},
        {"bounds on the patterns too many", {{{0, {0, 0}}}}, {units(900)}, {1, 1}},
    };
    const CheckedCutList checked = testing::accepted(cutList);
    // The sound plan has to pass first; otherwise the throws below would prove nothing. Its lower
    // bound of 900 may lie below the cost of 1000, but 1001 may not be claimed. This list takes
    // exactly one bound on the cost, while the bounds on the patterns may be left out.
    const CheckedCutPlan sound = checkCutPlan(checked, {{{0, {0, 0}}}}, {units(900)});
    EXPECT_EQ(sound.figures(), (CutPlanFigures{units(1000), units(900), false, 1, 1}));
    for (const Case& c : cases) {
        EXPECT_THROW(checkCutPlan(checked, c.plan, c.bounds, c.patternBounds), std::logic_error)
            << c.name;
    }
}

TEST(CutPlanTest, LeftoverIsARemnantLessItsCutOrWaste) {
    // The worked example: a remnant length of 500, one whole leaves 600, another 400.
    CutList cutList = barsOf(1000, {{units(400), 1, {}}, {units(597), 1, {}}});
    cutList.lossPerCut = units(3);
    cutList.remnant = units(500);
    // 1000 - 400 leaves 600. Cutting the remnant free takes 3, so 597 is kept, which is over the
    // remnant length of 500, and nothing is waste.
    const WholeUse first = wholeUseOf(testing::accepted(cutList), {0, {0}});
    EXPECT_EQ(first.leftover, units(600));
    EXPECT_EQ(first.remnant, units(597));
    EXPECT_EQ(first.waste, units(0));
    EXPECT_EQ(first.cuts, 1);
    // 1000 - 597 leaves 403, too short for a remnant with or without its cut, so all 403 count as
    // waste.
    const WholeUse second = wholeUseOf(testing::accepted(cutList), {0, {1}});
    EXPECT_EQ(second.leftover, units(403));
    EXPECT_EQ(second.remnant, units(0));
    EXPECT_EQ(second.waste, units(403));

    // Parts 997, remnants 597 and waste 403 make 1997 of the 2000 used. The other 3 are the cut
    // that frees the remnant, which is in none of the three sums.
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
    // 500 + 5 + 495 is exactly 1000. The last piece ends the whole, so it needs no loss after it,
    // and there is one cut.
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0, 1}}}}), std::nullopt);
    EXPECT_EQ(wholeUseOf(testing::accepted(cutList), {0, {0, 1}}).cuts, 1);
    // One more makes 500 + 5 + 496 = 1001. The list still passes its own checks, since each part
    // fits a bar alone; only the plan is wrong.
    cutList.parts[1].size = units(496);
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0, 1}}}}), "whole 1 is too short for its pieces");
    // The trim takes its share as well: 10 + 500 + 5 + 485 = 1000, again with nothing left over.
    cutList.parts[1].size = units(485);
    cutList.trim = units(10);
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0, 1}}}}), std::nullopt);
    EXPECT_EQ(wholeUseOf(testing::accepted(cutList), {0, {0, 1}}).leftover, units(0));
}

// Two pieces of 60 do not fit into one bar of 100, and there is only one bar. The checks before
// the search still accept such a list, as they look at each part by itself; the shortage shows
// only in a plan.
TEST(CutPlanTest, ViolationsOfCountsAndStock) {
    CutList cutList = barsOf(100, {{units(60), 2, {}}});
    cutList.stock[0].count = 1;
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0}}, {0, {0}}}}),
              "stock type 1 is used 2 times, but there are 1");
    // With the count gone the stock is unlimited, so the next message is about the parts.
    cutList.stock[0].count.reset();
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {0}}}}), "part type 1 is cut 1 times, its count is 2");
    // This plan and the next also miss the count of 2, but the message is about the whole: a
    // broken whole is reported before a wrong count.
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{1, {0}}}}), "whole 1 names no stock type");
    EXPECT_EQ(planViolation(testing::accepted(cutList), {{{0, {}}}}), "whole 1 holds no piece");
}

}  // namespace
}  // namespace spaltwerk::engine
