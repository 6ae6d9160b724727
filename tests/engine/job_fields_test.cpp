/*
 * Checks how the text of a job's entry fields turns into numbers. Two tables of cases cover the
 * steps separately: isGiven decides whether a text counts as entered, and parseWholeNumber turns a
 * text into a 32-bit number or refuses it. The later tests then run readField on a JobFields
 * object, where a field not given reads as zero and a bad text throws a ConversionError, and look
 * at the state that JobFields::blank() starts from.
 */
#include <spaltwerk/engine/job_fields.h>

#include <gtest/gtest.h>

#include <limits>

namespace spaltwerk::engine {
namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The text is a std::string because one case holds a NUL byte.
struct GivenCase {
    const char* name;
    std::string text;
    bool given;
};

class IsGivenTest : public ::testing::TestWithParam<GivenCase> {};

// Given means greater than " " in string order. A tab (9) sorts below the blank (32), so "\t250"
// is not given, while two blanks are longer than one and are. Bytes compare as unsigned: as a
// signed char the umlaut's 0xC3 would be negative and fall below the blank.
TEST_P(IsGivenTest, SortsAfterASingleBlank) {
    EXPECT_EQ(isGiven(GetParam().text), GetParam().given);
}

// The NUL case passes the length 2, or the string would end before its first character. Its
// literal is split because "\05" would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(Texts, IsGivenTest,
                         ::testing::Values(GivenCase{"empty", "", false},
                                           GivenCase{"single_blank", " ", false},
                                           GivenCase{"control_first", "\t250", false},
                                           GivenCase{"nul_first",
                                                     std::string("\0"
                                                                 "5",
                                                                 2),
                                                     false},
                                           GivenCase{"blank_then_digits", " 250", true},
                                           GivenCase{"two_blanks", "  ", true},
                                           GivenCase{"digits", "250", true},
                                           GivenCase{"umlaut", "\xc3\xa4", true}),
                         [](const auto& info) { return info.param.name; });

struct ParseCase {
    const char* name;
    std::string text;
    // std::nullopt stands for a refused text, which keeps it apart from a valid "0".
    std::optional<std::int32_t> value;
};

class ParseWholeNumberTest : public ::testing::TestWithParam<ParseCase> {};

// Leading blanks, then at most one sign, then digits up to the very end: " -3" parses, but "- 3"
// and "250 " do not.
TEST_P(ParseWholeNumberTest, AcceptsOnlyDecimalWholeNumbersIn32Bits) {
    EXPECT_EQ(parseWholeNumber(GetParam().text), GetParam().value);
}

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

// Both limits are tested with their first neighbour outside. The 23 digits of many_digits overflow
// 64 bits as well, so a wider sum that is checked only at the end would not do.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseWholeNumberTest,
    ::testing::Values(
        ParseCase{"zero", "0", 0}, ParseCase{"leading_blanks", "   250", 250},
        ParseCase{"leading_zeros", "00012", 12}, ParseCase{"plus", "+7", 7},
        ParseCase{"minus", "-3", -3}, ParseCase{"blank_before_sign", " -3", -3},
        ParseCase{"largest", "2147483647", kMax}, ParseCase{"smallest", "-2147483648", kMin},
        ParseCase{"above_range", "2147483648", std::nullopt},
        ParseCase{"below_range", "-2147483649", std::nullopt},
        ParseCase{"many_digits", "99999999999999999999999", std::nullopt},
        ParseCase{"decimal_point", "12.5", std::nullopt},
        ParseCase{"trailing_blank", "250 ", std::nullopt},
        ParseCase{"blank_after_sign", "- 3", std::nullopt},
        ParseCase{"inner_blank", "1 2", std::nullopt}, ParseCase{"sign_only", "-", std::nullopt},
        ParseCase{"two_signs", "+-3", std::nullopt}, ParseCase{"empty", "", std::nullopt},
        ParseCase{"blanks_only", "  ", std::nullopt}, ParseCase{"tab_first", "\t5", std::nullopt},
        ParseCase{"hexadecimal_0x", "0x10", std::nullopt},
        ParseCase{"hexadecimal_dollar", "$10", std::nullopt},
        ParseCase{"letters", "abc", std::nullopt},
        ParseCase{"fullwidth_digit", "\xef\xbc\x95", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// TM1 still holds its single blank and reads as 0 without an error, although blanks alone do not
// parse. The test for given text therefore has to come before the parsing.
TEST(ReadFieldTest, NotGivenReadsAsZeroAndBadTextNamesFieldAndText) {
    JobFields fields = JobFields::blank();
    fields.setText("TM3", " 250");
    fields.setText("AM3", "250 ");
    EXPECT_EQ(readField(fields, "TM1"), 0);
    EXPECT_EQ(readField(fields, "TM3"), 250);
    try {
        readField(fields, "AM3");
        FAIL() << "expected a ConversionError";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.fieldName(), "AM3");
        EXPECT_EQ(e.text(), "250 ");
        // The quotes in the message make the trailing blank visible, which is the whole fault
        // here.
        EXPECT_NE(std::string(e.what()).find("'250 '"), std::string::npos) << e.what();
    }
}

TEST(JobFieldsTest, BlankHoldsOneSpaceInEveryNumericFieldAndAnEmptyTextLine) {
    const JobFields fields = JobFields::blank();
    for (int i = 0; i < kNumericFieldCount; ++i) {
        EXPECT_EQ(fields.text(entryFieldNames()[i]), " ") << entryFieldNames()[i];
    }
    EXPECT_EQ(fields.text(kPrintTextField), "");
    // Names match exactly, case included, and the grid has no column 10 although it has columns
    // above it.
    EXPECT_FALSE(JobFields::indexOf("TM10"));
    EXPECT_FALSE(JobFields::indexOf("tm1"));
}

}  // namespace
}  // namespace spaltwerk::engine
