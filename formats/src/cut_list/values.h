#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// Why a cell or a JSON value is no length, cost or count.
enum class ValueProblem {
    NotANumber,
    Negative,
    TooManyPlaces,
    TooLarge,
    NotWhole,  // a count with places or no number at all
};

template <typename T>
struct ValueRead {
    std::optional<T> value;
    ValueProblem problem = ValueProblem::NotANumber;  // when there is no value
};

// A length or cost: a decimal number with point as its separator, with an exponent where the
// text is a JSON number.
ValueRead<engine::Decimal> readDecimalValue(std::string_view text, char point, bool withExponent);

// A count: the same reading, and then a whole number ("8", "8.0", "1e3").
ValueRead<std::int64_t> readCount(std::string_view text, char point, bool withExponent);

// A decimal as the writers put it: "6000", "1234.5", also a negative one that a cut list made
// elsewhere may hold (the readers refuse it, and say so).
std::string decimalText(engine::Decimal value);

// A table's cell in quotes where the reader would otherwise split it, end it, take it as quoted
// or trim it; quotes inside doubled.
std::string csvCell(std::string_view text);

}  // namespace spaltwerk::formats
