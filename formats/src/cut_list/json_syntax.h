#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace spaltwerk::formats {

// A JSON syntax error in the user's words, from the parse error nlohmann reports.
enum class JsonSyntaxProblem {
    EndOfText,
    TextAfterEnd,
    NotUtf8,  // ill-formed UTF-8, or an escaped surrogate without its pair
    ControlCharacter,
    BadEscape,
    BadNumber,
    MissingColon,
    MissingComma,
    KeyExpected,
    ValueExpected,
    NotJson,
};

struct JsonSyntaxError {
    JsonSyntaxProblem problem = JsonSyntaxProblem::NotJson;
    std::size_t line = 1;
    std::size_t column = 1;  // in characters, from 1
    std::string text;        // what is wrong there, in English or German
};

// The error nlohmann reports after reading position bytes of content (the offending byte or
// token included), with the token it read last and its message.
JsonSyntaxError jsonSyntaxError(std::string_view content, std::size_t position,
                                std::string_view lastToken, std::string_view libraryMessage,
                                bool english);

}  // namespace spaltwerk::formats
