#pragma once

#include <array>
#include <cstdint>
#include <memory>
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
    ~PlanTable();
    PlanTable(const PlanTable& other);
    PlanTable& operator=(const PlanTable& other);
    PlanTable(PlanTable&&) noexcept;
    PlanTable& operator=(PlanTable&&) noexcept;

    // A record is made when it is first written to; until then it reads as a fresh one (every
    // number 0, the text empty). A plan fills only its own wholes' records, so a short run or
    // process does not pay for the whole table in memory it touches.
    SpaltRecordType& operator[](int record);
    const SpaltRecordType& operator[](int record) const;

    // First step of every Calculate: job values and patterns of records 1..1024 become 0;
    // texts and records 1025..1030 stay as they are.
    void clearNumbers();

    const std::string& languageCode() const { return (*this)[kLanguageCodeRecord].text; }
    void setLanguageCode(std::string code) { (*this)[kLanguageCodeRecord].text = std::move(code); }
    bool isEnglish() const { return languageCode() == "E"; }

    const std::string& printText() const { return (*this)[kPrintTextRecord].text; }
    void setPrintText(std::string text) { (*this)[kPrintTextRecord].text = std::move(text); }

  private:
    std::array<std::unique_ptr<SpaltRecordType>, kPlanRecords + 1> records_;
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
