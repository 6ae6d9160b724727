#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <spaltwerk/engine/limits.h>

namespace spaltwerk::engine {

// Piece sizes of one whole by position 1..30 (index 0 unused); 0 after the last piece.
using PatternRow = std::array<std::int32_t, kPositions + 1>;

// Records 1..kMaxWholes carry the wholes of a plan and the job values; the rest is never used.
inline constexpr int kPlanRecords = 1030;
static_assert(kPlanRecords >= kMaxWholes);

// One record of the plan table; every index starts at 1.
struct SpaltRecordType {
    PatternRow pattern{};
    std::int32_t jobValue = 0;
    std::string text;
};

// The records whose text holds the print text line and the interface language.
inline constexpr int kPrintTextRecord = 1;
inline constexpr int kLanguageCodeRecord = 2;

// The program's one global store: the last reported plan, the job as typed, the print text line
// and the interface language. It lives as long as the program.
class PlanTable {
  public:
    PlanTable();

    SpaltRecordType& operator[](int record) { return records_[record]; }
    const SpaltRecordType& operator[](int record) const { return records_[record]; }

    // First step of every Calculate: job values and patterns of records 1..1024 become 0;
    // texts and records 1025..1030 stay as they are.
    void clearNumbers();

    const std::string& languageCode() const { return records_[kLanguageCodeRecord].text; }
    void setLanguageCode(std::string code) { records_[kLanguageCodeRecord].text = std::move(code); }
    bool isEnglish() const { return languageCode() == "E"; }

    const std::string& printText() const { return records_[kPrintTextRecord].text; }
    void setPrintText(std::string text) { records_[kPrintTextRecord].text = std::move(text); }

  private:
    std::array<SpaltRecordType, kPlanRecords + 1> records_;
};

// Record that holds the typed value of the size field TM<k> and of the count field AM<k>.
inline constexpr int sizeRecord(int fieldNumber) {
    return fieldNumber;
}
inline constexpr int countRecord(int fieldNumber) {
    return fieldNumber + 20;
}
inline constexpr int kWholeSizeRecord = 41;
inline constexpr int kLossPerCutRecord = 42;

}  // namespace spaltwerk::engine
