/*
 * Reads and writes single values for the cut list formats. A count is read as a decimal first and
 * then checked for being whole, so lengths, costs and counts follow the same rules for separator,
 * exponent and range. Failures come back as a ValueProblem, and nothing here throws a refusal of
 * its own.
 */
#include "cut_list/values.h"

namespace spaltwerk::formats {

namespace {

ValueProblem problemOf(engine::DecimalError error) {
    switch (error) {
        case engine::DecimalError::Negative:
            return ValueProblem::Negative;
        case engine::DecimalError::TooManyPlaces:
            return ValueProblem::TooManyPlaces;
        case engine::DecimalError::TooLarge:
            return ValueProblem::TooLarge;
        case engine::DecimalError::NotANumber:
            break;
    }
    return ValueProblem::NotANumber;
}

}  // namespace

ValueRead<engine::Decimal> readDecimalValue(std::string_view text, char point, bool withExponent) {
    const engine::DecimalParse parse = engine::parseDecimal(text, point, withExponent);
    if (!parse.value) {
        return {std::nullopt, problemOf(parse.error)};
    }
    // The problem only fills its field here; it has a meaning only when there is no value.
    return {parse.value, ValueProblem::NotANumber};
}

ValueRead<std::int64_t> readCount(std::string_view text, char point, bool withExponent) {
    const ValueRead<engine::Decimal> decimal = readDecimalValue(text, point, withExponent);
    if (!decimal.value) {
        // Only sign and size keep their own problem. "abc" and "1.2345" both become NotWhole,
        // since for a count the fault is the same.
        const bool signOrSize =
            decimal.problem == ValueProblem::Negative || decimal.problem == ValueProblem::TooLarge;
        return {std::nullopt, signOrSize ? decimal.problem : ValueProblem::NotWhole};
    }
    // "8.0" is 8000 thousandths and gives 8; "1.5" is 1500, leaves 500 and is refused.
    if (decimal.value->thousandths % engine::Decimal::kScale != 0) {
        return {std::nullopt, ValueProblem::NotWhole};
    }
    return {decimal.value->thousandths / engine::Decimal::kScale, ValueProblem::NotANumber};
}

std::string decimalText(engine::Decimal value) {
    if (value.thousandths >= 0) {
        return engine::formatDecimal(value);
    }
    // Units and places negated apart, so that even the smallest int64 has a magnitude: the
    // places as "0.xyz" with the units put in place of the 0.
    constexpr std::int64_t kScale = engine::Decimal::kScale;
    // Division truncates towards zero, so neither negated part is below 0. For -1234500
    // thousandths the places give "0.5", the units 1234 replace the 0, and the result is
    // "-1234.5"; -500 gives "-0.5".
    std::string text = engine::formatDecimal(engine::Decimal{-(value.thousandths % kScale)});
    text.replace(0, 1, std::to_string(-(value.thousandths / kScale)));
    return "-" + text;
}

std::string csvCell(std::string_view text) {
    // The test for empty guards front and back, which need at least one character.
    const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.front() != '\t' &&
                                         text.back() != ' ' && text.back() != '\t'));
    if (plain) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // The cell 3/4" oak becomes "3/4"" oak".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

}  // namespace spaltwerk::formats
