#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spaltwerk::formats {

// One record of a table: the physical line it starts on, from 1, and its cells. Quoted cells
// as they stand between their quotes, others without their outer blanks.
struct CsvRecord {
    std::size_t line = 1;
    std::vector<std::string> cells;
};

// A record that breaks the quoting: the line it starts on and its cell, from 1.
struct CsvSyntaxError {
    enum class Problem { UnclosedQuote, TextAfterQuote };
    Problem problem = Problem::UnclosedQuote;
    std::size_t line = 1;
    std::size_t cell = 1;
};

// Where a table's header row starts and what separates its cells. The header row is the first
// line with anything but blanks, separators and quotes in it; its separator, outside quotes, is
// a tab where there is one, else a semicolon where there is one, else a comma.
struct CsvHeaderLine {
    std::size_t offset = 0;  // of its first byte; the content's size where there is none
    std::size_t line = 1;
    char separator = ',';
};

CsvHeaderLine findCsvHeaderLine(std::string_view content);

// The records of a table from its header row on (RFC 4180: "" is a quote inside quotes, which
// may hold separators and line breaks), LF or CRLF at their ends. Records without a cell that
// holds anything (empty lines too) are skipped.
class CsvRecordReader {
  public:
    CsvRecordReader(std::string_view content, const CsvHeaderLine& header);

    // The next record, none after the last; throws CsvSyntaxError.
    std::optional<CsvRecord> next();

  private:
    std::optional<CsvRecord> nextRecord();
    std::string quotedCell(const CsvRecord& record);
    std::string unquotedCell();
    bool isBlank(char c) const;
    void skipBlanks();
    bool atLineEnd() const;

    std::string_view content_;
    char separator_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
};

}  // namespace spaltwerk::formats
