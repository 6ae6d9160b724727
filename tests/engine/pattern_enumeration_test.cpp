/*
 * Checks which cutting patterns an enumeration keeps as candidates for one whole, and in which
 * order. One table of cases drives two tests: the first runs candidatesOf, the second runs
 * reference::candidateSizes on the same parts. A case that fails in only one of them points to
 * that enumeration rather than to the table.
 */
#include "pattern_enumeration.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "literal_enumeration.h"

namespace spaltwerk::engine {
namespace {

using testing::candidatesOf;
using testing::Part;
using testing::Pattern;

// The open parts must be listed largest first, because jobOf does not sort them. The order of the
// expected patterns counts too.
struct CandidateCase {
    const char* name;
    std::int32_t wholeSize;
    std::int32_t lossPerCut;
    std::vector<Part> openParts;
    std::vector<Pattern> expected;
};

class CandidateListTest : public ::testing::TestWithParam<CandidateCase> {};

// In three_sizes_no_loss the greedy pattern 300,300,300,100 has 4 pieces. 300,300,200,200 also has
// 4 and is passed over; 300,300,200,100,100 has 5 and is kept, and after it only patterns with 6
// or more.
TEST_P(CandidateListTest, KeepsTheGreedyPatternThenEachFirstWithMorePieces) {
    const CandidateCase& c = GetParam();
    EXPECT_EQ(candidatesOf(c.wholeSize, c.lossPerCut, c.openParts), c.expected);
}

TEST_P(CandidateListTest, LiteralEnumerationKeepsTheSameList) {
    const CandidateCase& c = GetParam();
    const Job job = testing::jobOf(c.wholeSize, c.lossPerCut, c.openParts);
    EXPECT_EQ(reference::candidateSizes(job.sizes, job.counts, c.wholeSize, c.lossPerCut),
              c.expected);
}

// Built with parentheses, since in braces {29, 34} would be a pattern of the two pieces 29 and 34.
const Pattern k29Of34(29, 34);
const Pattern k29Of35(29, 35);

// Loss counts between pieces only: 45 + 10 + 45 = 100 fits, 50 + 5 + 50 = 105 does not, and a
// single 950 fits despite a loss of 60. With a loss of -2, 30 pieces of 35 would need 1050 - 58 =
// 992 and still fit in 1000, so there the limit of 29 pieces ends the pattern.
INSTANTIATE_TEST_SUITE_P(
    Wholes, CandidateListTest,
    ::testing::Values(
        CandidateCase{"three_sizes_no_loss",
                      1000,
                      0,
                      {{300, 5}, {200, 5}, {100, 5}},
                      {{300, 300, 300, 100},
                       {300, 300, 200, 100, 100},
                       {300, 300, 100, 100, 100, 100},
                       {300, 200, 100, 100, 100, 100, 100}}},
        CandidateCase{"three_sizes_loss_10",
                      1000,
                      10,
                      {{300, 5}, {200, 5}, {100, 5}},
                      {{300, 300, 300},
                       {300, 300, 200, 100},
                       {300, 300, 100, 100, 100},
                       {300, 200, 100, 100, 100, 100}}},
        CandidateCase{"larger_size_passed_over",
                      1000,
                      5,
                      {{400, 2}, {350, 1}, {120, 4}},
                      {{400, 400, 120}, {400, 120, 120, 120, 120}}},
        CandidateCase{"only_one_candidate", 1000, 0, {{600, 2}, {300, 3}}, {{600, 300}}},
        CandidateCase{"loss_between_pieces_fits", 100, 10, {{45, 2}}, {{45, 45}}},
        CandidateCase{"loss_between_pieces_too_long", 100, 5, {{50, 2}}, {{50}}},
        CandidateCase{"first_piece_with_loss_too_long", 1000, 60, {{950, 3}}, {{950}}},
        CandidateCase{"piece_ends_at_the_end", 1000, 0, {{600, 1}, {400, 1}}, {{600, 400}}},
        CandidateCase{"used_up_counts", 1000, 0, {{300, 2}, {100, 3}}, {{300, 300, 100, 100, 100}}},
        CandidateCase{"29_pieces_fill_exactly", 986, 0, {{34, 29}}, {k29Of34}},
        CandidateCase{"negative_loss_stops_at_29", 1000, -2, {{35, 40}}, {k29Of35}},
        CandidateCase{"one_open_size", 1000, 0, {{300, 2}}, {{300, 300}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace spaltwerk::engine
