/*
 * Splits CSV text into records of cells in two stages. A first scan passes over leading lines that
 * hold only blanks, separators and quotes, and picks the separator from the header row. The reader
 * starts at that offset and line and hands out one record per call until the text ends. Its cell
 * helpers share one cursor and leave it on a separator, at a line's end or at the end of the text.
 * The reader keeps only a view, so the text must outlive it.
 */
#include "cut_list/csv_records.h"

#include <algorithm>
#include <array>

namespace spaltwerk::formats {

namespace {

constexpr char kQuote = '"';

// Whether a line holds nothing a header could name a column with.
bool isEmptyLine(std::string_view line) {
    return line.find_first_not_of(" \t\r,;\"") == std::string_view::npos;
}

}  // namespace

CsvHeaderLine findCsvHeaderLine(std::string_view content) {
    CsvHeaderLine header;
    while (header.offset < content.size()) {
        const std::size_t end = std::min(content.find('\n', header.offset), content.size());
        if (!isEmptyLine(content.substr(header.offset, end - header.offset))) {
            break;
        }
        header.offset = std::min(end + 1, content.size());
        ++header.line;
    }
    bool quoted = false;
    bool tab = false;
    bool semicolon = false;
    // A line break inside quotes belongs to the header row, so the scan runs past it. A doubled
    // quote flips the flag twice and so changes nothing.
    for (std::size_t i = header.offset; i < content.size() && (quoted || content[i] != '\n'); ++i) {
        const char c = content[i];
        quoted = c == kQuote ? !quoted : quoted;
        tab = tab || (!quoted && c == '\t');
        semicolon = semicolon || (!quoted && c == ';');
    }
    header.separator = tab ? '\t' : (semicolon ? ';' : ',');
    return header;
}

CsvRecordReader::CsvRecordReader(std::string_view content, const CsvHeaderLine& header)
    : content_(content),
      separator_(header.separator),
      position_(header.offset),
      line_(header.line) {}

std::optional<CsvRecord> CsvRecordReader::next() {
    // A record of empty cells only is dropped, but its lines are still counted, so later records
    // keep their true line numbers.
    while (std::optional<CsvRecord> record = nextRecord()) {
        if (std::any_of(record->cells.begin(), record->cells.end(),
                        [](const std::string& cell) { return !cell.empty(); })) {
            return record;
        }
    }
    return std::nullopt;
}

std::optional<CsvRecord> CsvRecordReader::nextRecord() {
    if (position_ >= content_.size()) {
        return std::nullopt;
    }
    CsvRecord record;
    record.line = line_;
    while (true) {
        skipBlanks();
        if (position_ < content_.size() && content_[position_] == kQuote) {
            record.cells.push_back(quotedCell(record));
        } else {
            record.cells.push_back(unquotedCell());
        }
        if (position_ < content_.size() && content_[position_] == separator_) {
            // After a trailing separator the loop runs once more and adds an empty cell: with
            // commas, a,b, gives three cells.
            ++position_;
            continue;
        }
        // At the line's end: past its CR and LF.
        position_ = std::min(content_.find('\n', position_), content_.size()) + 1;
        ++line_;
        return record;
    }
}

std::string CsvRecordReader::quotedCell(const CsvRecord& record) {
    std::string cell;
    ++position_;
    while (true) {
        const std::size_t quote = content_.find(kQuote, position_);
        if (quote == std::string_view::npos) {
            throw CsvSyntaxError{CsvSyntaxError::Problem::UnclosedQuote, record.line,
                                 record.cells.size() + 1};
        }
        const std::string_view part = content_.substr(position_, quote - position_);
        // Line breaks inside quotes are counted here, since nextRecord counts only the one that
        // ends the record.
        line_ += static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n'));
        cell += part;
        position_ = quote + 1;
        if (position_ < content_.size() && content_[position_] == kQuote) {
            cell += kQuote;
            ++position_;
            continue;
        }
        skipBlanks();
        // atLineEnd goes first: it is true at the end of the text, where the index would run past
        // the view.
        if (!atLineEnd() && content_[position_] != separator_) {
            throw CsvSyntaxError{CsvSyntaxError::Problem::TextAfterQuote, record.line,
                                 record.cells.size() + 1};
        }
        return cell;
    }
}

std::string CsvRecordReader::unquotedCell() {
    const std::array<char, 2> stops{separator_, '\n'};
    const std::size_t end =
        std::min(content_.find_first_of(std::string_view(stops.data(), stops.size()), position_),
                 content_.size());
    std::string_view cell = content_.substr(position_, end - position_);
    position_ = end;
    // A CR is dropped only before an LF or the end of the text, and ahead of the trailing blanks,
    // which it would otherwise shield from removal.
    if (!cell.empty() && cell.back() == '\r' && atLineEnd()) {
        cell.remove_suffix(1);
    }
    while (!cell.empty() && isBlank(cell.back())) {
        cell.remove_suffix(1);
    }
    return std::string(cell);
}

bool CsvRecordReader::isBlank(char c) const {
    // A tab that separates cells is no blank; skipped as one, it would swallow the empty cells
    // between tabs.
    return c == ' ' || (c == '\t' && separator_ != '\t');
}

void CsvRecordReader::skipBlanks() {
    while (position_ < content_.size() && isBlank(content_[position_])) {
        ++position_;
    }
}

bool CsvRecordReader::atLineEnd() const {
    const std::string_view rest = content_.substr(position_);
    return rest.empty() || rest.starts_with('\n') || rest == "\r" || rest.starts_with("\r\n");
}

}  // namespace spaltwerk::formats
