#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <spaltwerk/formats/cut_list_file_error.h>

#include "cut_list/values.h"

namespace spaltwerk::formats {

// What both cut list readers say, in English or German.

// The largest file a reader takes; beyond it a file is refused before it is read.
inline constexpr std::size_t kMaxCutListFileBytes = 16 * 1024 * 1024;

// Throws CutListFileError "<file>: <words>: <problem>", leaving out an empty file or words: the
// place in words, as the message shows it, and as data.
[[noreturn]] void refuse(const CutListFilePlace& place, std::string_view words,
                         std::string_view problem);

// Refuses a file beyond kMaxCutListFileBytes.
void refuseTooLargeFile(std::string_view content, std::string_view fileName, bool english);

// The content after a UTF-8 byte order mark, where it starts with one.
std::string_view withoutByteOrderMark(std::string_view content);

// "line 4" or "Zeile 4"; "line 4, column 12" or "Zeile 4, Spalte 12".
std::string lineNumber(std::size_t line, bool english);
std::string lineAndColumn(std::size_t line, std::size_t column, bool english);

// A text from the file as a message shows it: control bytes as '?', cut after 60 bytes at the
// end of a character; quoted: the same in double quotes.
std::string shownText(std::string_view text);
std::string quotedText(std::string_view text);

// What is wrong with a value the message shows as shown: "\"12,5\" is not a decimal number with
// at most three places".
std::string valueProblemText(std::string_view shown, ValueProblem problem, bool english);

}  // namespace spaltwerk::formats
