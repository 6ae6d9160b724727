#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace spaltwerk::engine {

inline constexpr int kPlanRecords = 1030;
inline constexpr int kPatternPositions = 30;
// Records 1..1024 carry the wholes of a plan and the job values; the rest is never used.
inline constexpr int kPlanWholes = 1024;

// One record of the plan table; every index starts at 1.
struct SpaltRecordType {
    std::array<std::int32_t, kPatternPositions + 1> pattern{};  // positions 1..30
    std::int32_t jobValue = 0;
    std::string text;
};

// The program's one global store: the last reported plan, the job as typed, the print text line
// (record 1) and the interface language (record 2). It lives as long as the program.
class PlanTable {
  public:
    PlanTable();

    SpaltRecordType& operator[](int record) { return records_[record]; }
    const SpaltRecordType& operator[](int record) const { return records_[record]; }

    // First step of every Calculate: job values and patterns of records 1..1024 become 0;
    // texts and records 1025..1030 stay as they are.
    void clearNumbers();

    const std::string& languageCode() const { return records_[2].text; }
    void setLanguageCode(std::string code) { records_[2].text = std::move(code); }
    bool isEnglish() const { return languageCode() == "E"; }

    const std::string& printText() const { return records_[1].text; }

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
