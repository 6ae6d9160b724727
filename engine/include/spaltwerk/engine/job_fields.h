#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace spaltwerk::engine {

// The numbers of the grid columns: 1..9 in the upper block, 11..19 in the lower; there is no 10.
inline constexpr std::array<int, 18> kGridNumbers = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                     11, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr int kEntryFieldCount = 39;
inline constexpr int kNumericFieldCount = 38;

// The 39 entry fields by name, in the order in which Reset blanks and enables them:
// TM1..TM9, TM11..TM19, AM1..AM9, AM11..AM19, Groesse, Verlustname, textfeld.
const std::array<std::string_view, kEntryFieldCount>& entryFieldNames();
std::string sizeFieldName(int gridNumber);   // "TM<k>"
std::string countFieldName(int gridNumber);  // "AM<k>"
inline constexpr std::string_view kWholeSizeField = "Groesse";
inline constexpr std::string_view kLossPerCutField = "Verlustname";
inline constexpr std::string_view kPrintTextField = "textfeld";

// The texts of the 39 entry fields, as the window holds them (UTF-8).
class JobFields {
  public:
    // As after Reset: every numeric field a single blank, the text line empty.
    static JobFields blank();

    // nullopt for a name that is no entry field.
    static std::optional<int> indexOf(std::string_view name);

    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string text);

  private:
    std::array<std::string, kEntryFieldCount> texts_;
};

// A field's text that is no whole number; names the field and its text.
class ConversionError : public std::runtime_error {
  public:
    ConversionError(std::string fieldName, std::string text);
    const std::string& fieldName() const { return fieldName_; }
    const std::string& text() const { return text_; }

  private:
    std::string fieldName_;
    std::string text_;
};

// A field counts as filled in only when its text sorts after a single blank, comparing
// character codes: empty, " " and texts starting with a control character are not given.
bool isGiven(std::string_view text);

// Leading blanks, an optional sign, decimal digits and nothing after them, within the signed
// 32-bit range; nullopt for any other text.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// The value of a field by the "given" rule: 0 when not given, else its number.
// Throws ConversionError for a given text that is no whole number.
std::int32_t readField(const JobFields& fields, std::string_view name);

}  // namespace spaltwerk::engine
