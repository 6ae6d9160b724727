// A rack of offcuts through a plan: its offcuts as stock, those the plan cuts taken off, the
// remnants it leaves put on.

#include <gtest/gtest.h>

#include <vector>

#include <spaltwerk/engine/rack.h>

#include "checked_cut_list.h"

namespace spaltwerk::engine {
namespace {

Decimal units(std::int64_t value) {
    return Decimal::whole(value);
}

TEST(RackTest, OffcutsUsedLeaveAndRemnantsComeIn) {
    const std::vector<StockType> rack = rackStock(
        {{units(1200), 2, {}, "A", false, "KVH", "Dach", "2026-12-01"},
         {units(900), {}, {}, "B", true, "KVH", "Regal", "2026-11-30"},
         {units(700), 1, {}, "C", true, "Latte", "", ""}});
    // Every rack row an offcut, one piece where no count is given.
    EXPECT_TRUE(rack[0].offcut);
    EXPECT_EQ(rack[1].count, 1);

    CutList cutList;
    cutList.stock = {{units(3000), {}, {}, "3 m", false, "KVH"}};
    cutList.stock.insert(cutList.stock.end(), rack.begin(), rack.end());
    cutList.parts = {{units(1100), 2, "Riegel", "KVH"}, {units(600), 1, "Latte", "Latte"}};
    cutList.remnant = units(50);
    // Both rack offcuts of 1200 hold a Riegel; the lath comes from the one of 700.
    const CheckedCutPlan plan =
        testing::checkedPlan(cutList, {{{1, {0}}, {1, {0}}, {3, {1}}}});
    EXPECT_EQ(rackAfter(plan, 1, "Carport", "2026-12-18"),
              (std::vector<StockType>{
                  {units(900), 1, {}, "B", true, "KVH", "Regal", "2026-11-30"},
                  {units(100), 2, {}, "", true, "KVH", "Carport", "2026-12-18"},
                  {units(100), 1, {}, "", true, "Latte", "Carport", "2026-12-18"}}));
}

}  // namespace
}  // namespace spaltwerk::engine
