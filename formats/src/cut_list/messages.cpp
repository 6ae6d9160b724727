/*
 * Holds the wording and the refusals that the readers share. Errors leave through refuse, which
 * puts the place into the message and also hands it to the exception as data. The other functions
 * build the pieces: a place in words, a text from the file cut to a bearable length, and the
 * sentence for a wrong value.
 */
#include "cut_list/messages.h"

#include <spaltwerk/formats/cut_list_file_error.h>
#include <spaltwerk/formats/job_file.h>

namespace spaltwerk::formats {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// In UTF-8 the bytes after a character's first have the top bits 10, which the mask 0xC0 singles
// out.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void refuse(const CutListFilePlace& place, std::string_view words, std::string_view problem) {
    std::string message;
    for (const std::string_view part : {std::string_view(place.file), words}) {
        if (!part.empty()) {
            message.append(part).append(": ");
        }
    }
    message.append(problem);
    throw CutListFileError(message, place);
}

void refuseTooLargeFile(std::string_view content, std::string_view fileName, bool english) {
    // A file of exactly the limit is still taken.
    if (content.size() > kMaxCutListFileBytes) {
        const std::string megabytes = std::to_string(kMaxCutListFileBytes / (1024 * 1024));
        refuse({.file = std::string(fileName)}, {},
               english ? "the file is larger than " + megabytes + " MB"
                       : "die Datei ist größer als " + megabytes + " MB");
    }
}

std::string_view withoutByteOrderMark(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    return content;
}

std::string lineNumber(std::size_t line, bool english) {
    return (english ? "line " : "Zeile ") + std::to_string(line);
}

std::string lineAndColumn(std::size_t line, std::size_t column, bool english) {
    return lineNumber(line, english) + (english ? ", column " : ", Spalte ") +
           std::to_string(column);
}

std::string shownText(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) {
        return printable(text);
    }
    std::size_t end = kShown;
    // text[end] is the first byte left out. If a two-byte character lies at bytes 59 and 60, byte
    // 60 is a continuation, so end moves to 59 and the character is dropped whole instead of being
    // split.
    while (end > 0 && isContinuationByte(text[end])) {
        --end;
    }
    return printable(text.substr(0, end)) + "...";
}

std::string quotedText(std::string_view text) {
    return '"' + shownText(text) + '"';
}

// shown goes into the sentence as it is, so a caller that wants quotes passes the text through
// quotedText first.
std::string valueProblemText(std::string_view shown, ValueProblem problem, bool english) {
    const std::string value(shown);
    const std::string limit = decimalText(engine::kMaxDecimal);
    switch (problem) {
        case ValueProblem::NotANumber:
            return value + (english ? " is not a decimal number with at most three places"
                                    : " ist keine Dezimalzahl mit höchstens drei "
                                      "Nachkommastellen");
        case ValueProblem::Negative:
            return value + (english ? " is negative" : " ist negativ");
        case ValueProblem::TooManyPlaces:
            return value + (english ? " has more than three decimal places"
                                    : " hat mehr als drei Nachkommastellen");
        case ValueProblem::TooLarge:
            return value + (english ? " is too large (at most " + limit + ")"
                                    : " ist zu groß (höchstens " + limit + ")");
        case ValueProblem::NotWhole:
            return value + (english ? " is not a whole number" : " ist keine ganze Zahl");
    }
    return value;
}

}  // namespace spaltwerk::formats
