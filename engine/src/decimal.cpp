#include <spaltwerk/engine/decimal.h>

#include <algorithm>

namespace spaltwerk::engine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

DecimalParse failure(DecimalError error) {
    return {std::nullopt, error};
}

// The digits of a number with the point taken out, and where the point stood: value =
// digits * 10^-places, read in thousandths with the exponent applied.
class DigitReader {
  public:
    // Appends one digit at the given power of ten relative to thousandths (0: thousandths,
    // 3: units); digits below thousandths must be 0. Returns false when the value leaves the
    // range or needs a fourth place.
    bool add(int digit, int power) {
        if (digit == 0) {
            return true;
        }
        if (power < 0) {
            tooManyPlaces_ = true;
            return false;
        }
        // value += digit * 10^power, within kMaxDecimal.
        std::int64_t step = digit;
        for (int p = 0; p < power; ++p) {
            if (step > kMaxDecimal.thousandths / 10) {
                tooLarge_ = true;
                return false;
            }
            step *= 10;
        }
        if (step > kMaxDecimal.thousandths - value_) {
            tooLarge_ = true;
            return false;
        }
        value_ += step;
        return true;
    }

    std::int64_t value() const { return value_; }
    DecimalError error() const {
        return tooLarge_ ? DecimalError::TooLarge : DecimalError::TooManyPlaces;
    }

  private:
    std::int64_t value_ = 0;
    bool tooManyPlaces_ = false;
    bool tooLarge_ = false;
};

// The exponent of a JSON number, clamped far beyond anything that can give a valid value.
std::optional<int> readExponent(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int exponent = 0;
    for (const char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        exponent = std::min(exponent * 10 + (c - '0'), 100000);
    }
    return negative ? -exponent : exponent;
}

}  // namespace

DecimalParse parseDecimal(std::string_view text, char point, bool withExponent) {
    text = withoutBlanks(text);
    if (!text.empty() && text.front() == '-') {
        // A negative zero is still a minus sign: the user meant something else.
        return failure(DecimalError::Negative);
    }
    int exponent = 0;
    if (withExponent) {
        const std::size_t e = text.find_first_of("eE");
        if (e != std::string_view::npos) {
            const std::optional<int> given = readExponent(text.substr(e + 1));
            if (!given) {
                return failure(DecimalError::NotANumber);
            }
            exponent = *given;
            text = text.substr(0, e);
        }
    }
    const std::size_t pointAt = text.find(point);
    const std::string_view integral = text.substr(0, pointAt);
    const std::string_view fraction =
        pointAt == std::string_view::npos ? std::string_view{} : text.substr(pointAt + 1);
    if (integral.empty() && fraction.empty()) {
        return failure(DecimalError::NotANumber);
    }
    for (const std::string_view part : {integral, fraction}) {
        for (const char c : part) {
            if (!isDigit(c)) {
                return failure(DecimalError::NotANumber);
            }
        }
    }
    DigitReader reader;
    // The units digit stands at power 3 of thousandths.
    const int unitsPower = 3 + exponent;
    const int integralDigits = static_cast<int>(integral.size());
    for (int i = 0; i < integralDigits; ++i) {
        if (!reader.add(integral[static_cast<std::size_t>(i)] - '0',
                        unitsPower + integralDigits - 1 - i)) {
            return failure(reader.error());
        }
    }
    for (int i = 0; i < static_cast<int>(fraction.size()); ++i) {
        if (!reader.add(fraction[static_cast<std::size_t>(i)] - '0', unitsPower - 1 - i)) {
            return failure(reader.error());
        }
    }
    return {Decimal{reader.value()}, DecimalError::NotANumber};
}

std::string formatDecimal(Decimal value, char point) {
    const std::int64_t units = value.thousandths / Decimal::kScale;
    const std::int64_t places = value.thousandths % Decimal::kScale;
    std::string text = std::to_string(units);
    if (places != 0) {
        std::string fraction = std::to_string(places + Decimal::kScale).substr(1);
        while (fraction.back() == '0') {
            fraction.pop_back();
        }
        text += point;
        text += fraction;
    }
    return text;
}

}  // namespace spaltwerk::engine
