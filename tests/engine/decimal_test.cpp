// Decimal lengths: read exactly from text, written back plainly, refused with a reason.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::engine {
namespace {

// Expected values are whole thousandths, so the comparison is exact: 12345e-3 is 12.345 and must
// come back as 12'345. The exponent is applied before the decimal places are judged. A zero stays
// zero however large its exponent, so 0e999999999 is accepted here while 1e400 is refused in the
// next test.
TEST(DecimalTest, ReadsExactlyToTheThousandth) {
    struct Case {
        std::string text;
        char point;
        bool exponent;
        std::int64_t thousandths;
    };
    const std::vector<Case> cases = {
        {"6000", '.', false, 6'000'000},
        {"1234.5", '.', false, 1'234'500},
        {"35.25", '.', false, 35'250},
        {"0.001", '.', false, 1},
        {".5", '.', false, 500},
        {"7.", '.', false, 7000},
        {" 12 ", '.', false, 12'000},
        {"2,5", ',', false, 2500},
        {"1.2500000", '.', false, 1250},  // zeros beyond the third place change nothing
        {"0.1", '.', false, 100},         // no binary rounding: 0.1 is 100 thousandths
        {"1e3", '.', true, 1'000'000},
        {"2.5E-1", '.', true, 250},
        {"12345e-3", '.', true, 12'345},
        {"0e999999999", '.', true, 0},
        {"1000000000000", '.', false, 1'000'000'000'000'000},  // the largest value
    };
    for (const Case& c : cases) {
        const DecimalParse parsed = parseDecimal(c.text, c.point, c.exponent);
        // Fatal, because the next line dereferences the value; a refused text ends the test here
        // and is named in the message.
        ASSERT_TRUE(parsed.value) << c.text;
        EXPECT_EQ(parsed.value->thousandths, c.thousandths) << c.text;
    }
}

TEST(DecimalTest, RefusesWithItsReason) {
    struct Case {
        std::string text;
        bool exponent;
        DecimalError error;
    };
    // The sign alone refuses -0, although its value is zero. Both 0.0001 and 1e-4 are a tenth of a
    // thousandth, and 1000000000000.001 lies one thousandth above the largest value accepted in
    // the test above. The text 1e3 is refused only because exponents are switched off for it.
    const std::vector<Case> cases = {
        {"", false, DecimalError::NotANumber},
        {".", false, DecimalError::NotANumber},
        {"1.2.3", false, DecimalError::NotANumber},
        {"12a", false, DecimalError::NotANumber},
        {"1e3", false, DecimalError::NotANumber},
        {"1e", true, DecimalError::NotANumber},
        {"+5", false, DecimalError::NotANumber},
        {"1 000", false, DecimalError::NotANumber},
        {"-1", false, DecimalError::Negative},
        {"-0", false, DecimalError::Negative},
        {"0.0001", false, DecimalError::TooManyPlaces},
        {"1e-4", true, DecimalError::TooManyPlaces},
        {"1000000000000.001", false, DecimalError::TooLarge},
        {"99999999999999999999999", false, DecimalError::TooLarge},
        {"1e400", true, DecimalError::TooLarge},
    };
    for (const Case& c : cases) {
        const DecimalParse parsed = parseDecimal(c.text, '.', c.exponent);
        EXPECT_FALSE(parsed.value) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

// Whole numbers lose the point along with the zeros, and small values are padded: 5 thousandths
// become 0.005. The separator is a point unless another is passed.
TEST(DecimalTest, WritesWithoutTrailingZeros) {
    EXPECT_EQ(formatDecimal(Decimal{6'000'000}), "6000");
    EXPECT_EQ(formatDecimal(Decimal{1'234'500}), "1234.5");
    EXPECT_EQ(formatDecimal(Decimal{35'250}, ','), "35,25");
    EXPECT_EQ(formatDecimal(Decimal{5}), "0.005");
    EXPECT_EQ(formatDecimal(Decimal{0}), "0");
    EXPECT_EQ(formatDecimal(kMaxDecimal), "1000000000000");
}

}  // namespace
}  // namespace spaltwerk::engine
