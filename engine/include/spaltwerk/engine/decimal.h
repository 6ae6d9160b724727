#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spaltwerk::engine {

// A non-negative decimal number with at most three places after the point (a length, a loss, a
// price), held exactly as a whole number of thousandths: never a binary floating-point value.
struct Decimal {
    static constexpr std::int64_t kScale = 1000;

    std::int64_t thousandths = 0;

    static constexpr Decimal whole(std::int64_t units) { return {units * kScale}; }
    auto operator<=>(const Decimal&) const = default;
};

// Why a text is no decimal number that a cut list can take.
enum class DecimalError {
    NotANumber,     // anything but digits with at most one point (and, where allowed, an exponent)
    Negative,       // a minus sign
    TooManyPlaces,  // a digit other than 0 after the third place
    TooLarge,       // more than kMaxDecimal
};

// The largest value a text may give; the cut list's own limits are far below it, so that sums of
// many values stay exact in 64 bits.
inline constexpr Decimal kMaxDecimal{1'000'000'000'000'000};  // 10^12 units

struct DecimalParse {
    std::optional<Decimal> value;
    DecimalError error = DecimalError::NotANumber;  // when there is no value
};

// Reads "1234.5", "35.25", "6000", ".5" or "7." (blanks around it are ignored), with point as
// the decimal separator. withExponent also takes the exponent of a JSON number ("1.5e3"), read
// exactly as well.
DecimalParse parseDecimal(std::string_view text, char point = '.', bool withExponent = false);

// Plain decimal, without trailing zeros after the point: "6000", "1234.5", "0.005".
std::string formatDecimal(Decimal value, char point = '.');

}  // namespace spaltwerk::engine
