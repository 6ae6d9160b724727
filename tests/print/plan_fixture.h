#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::print::testing {

// A plan table filled by hand with what the printout reads: job values, text line, language
// and the wholes' patterns.
class PlanFixture {
  public:
    PlanFixture& job(std::int32_t wholeSize, std::int32_t lossPerCut);
    PlanFixture& partType(int fieldNumber, std::int32_t size, std::int32_t count);
    PlanFixture& text(std::string printText);
    PlanFixture& language(std::string code);
    // Whole w with these pieces in positions 1, 2, ...
    PlanFixture& whole(int w, const std::vector<std::int32_t>& pieces);
    // Wholes first ... last, each of `pieces` pieces of `size`.
    PlanFixture& wholes(int first, int last, int pieces, std::int32_t size);

    const engine::PlanTable& table() const { return table_; }

  private:
    engine::PlanTable table_;
};

// The pieces of one whole: `count` pieces of `size`.
std::vector<std::int32_t> pieces(int count, std::int32_t size);

}  // namespace spaltwerk::print::testing
