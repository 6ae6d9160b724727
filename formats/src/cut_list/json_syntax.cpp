/*
 * Turns a parse error reported by nlohmann into a line, a column and a sentence for the user. The
 * library's message is first split into what was found and what was expected; that pair is mapped
 * to one kind of problem, and the kind helps decide which byte to point at. Nothing is kept
 * between calls. The mapping hangs on the library's exact phrases, so an error worded in some
 * other way ends as the general "not valid JSON".
 */
#include "cut_list/json_syntax.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cut_list/messages.h"

namespace spaltwerk::formats {

namespace {

// What nlohmann's message says went wrong and what it wanted instead: "... while parsing object
// - unexpected '}'; expected string literal", or after a lexer's error "...; last read: '<the
// user's text>'", which is no part of either.
struct LibraryWords {
    std::string_view got;
    std::string_view wanted;
};

// For "... while parsing object - unexpected '}'; expected string literal" this gives "unexpected
// '}'" and "string literal". The expected part is searched from the back because a lexer's error
// quotes the user's text before it, and that text may hold the same words. Both views point into
// message.
LibraryWords libraryWords(std::string_view message) {
    constexpr std::string_view kExpected = "; expected ";
    const std::size_t dash = message.find(" - ");
    const std::string_view words =
        dash == std::string_view::npos ? message : message.substr(dash + 3);
    const std::size_t expected = words.rfind(kExpected);
    return {words.substr(0, words.find("; ")), expected == std::string_view::npos
                                                   ? std::string_view{}
                                                   : words.substr(expected + kExpected.size())};
}

// One message can match several of these tests, so their order decides the result.
JsonSyntaxProblem problemOf(const LibraryWords& words) {
    const auto got = [&words](std::string_view what) {
        return words.got.find(what) != std::string_view::npos;
    };
    // Has to come first: a text cut off inside an object also says "expected '}'", which would
    // count as a missing comma below, and an unclosed quote is an "invalid string" as well.
    if (got("end of input") || got("missing closing quote")) {
        return JsonSyntaxProblem::EndOfText;
    }
    // Ahead of the lexer's words, so that "{} tru" is told as surplus text and not as a misspelt
    // literal.
    if (words.wanted == "end of input") {
        return JsonSyntaxProblem::TextAfterEnd;
    }
    constexpr std::array<std::pair<std::string_view, JsonSyntaxProblem>, 6> kLexerWords{{
        {"ill-formed UTF-8", JsonSyntaxProblem::NotUtf8},
        {"surrogate", JsonSyntaxProblem::NotUtf8},
        {"control character", JsonSyntaxProblem::ControlCharacter},
        {"invalid string", JsonSyntaxProblem::BadEscape},  // after the more precise ones
        {"invalid number", JsonSyntaxProblem::BadNumber},
        {"invalid literal", JsonSyntaxProblem::NotJson},
    }};
    // A bad token outranks what was expected in its place: {name: 1} is an invalid literal,
    // although a key was wanted there.
    for (const auto& [what, problem] : kLexerWords) {
        if (got(what)) {
            return problem;
        }
    }
    if (words.wanted == "':'") {
        return JsonSyntaxProblem::MissingColon;
    }
    if (words.wanted == "string literal") {
        return JsonSyntaxProblem::KeyExpected;
    }
    if (words.wanted.ends_with("or a literal")) {
        return JsonSyntaxProblem::ValueExpected;
    }
    // After a complete value the library names only the closing bracket as expected, though a
    // comma could follow just as well.
    if (words.wanted == "'}'" || words.wanted == "']'") {
        return JsonSyntaxProblem::MissingComma;
    }
    return JsonSyntaxProblem::NotJson;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string problemText(JsonSyntaxProblem problem, std::string_view near, bool english) {
    switch (problem) {
        case JsonSyntaxProblem::EndOfText:
            return english ? "the text ends before the job is complete"
                           : "der Text endet, bevor der Auftrag vollständig ist";
        case JsonSyntaxProblem::TextAfterEnd:
            return english ? "more text after the end of the job"
                           : "weiterer Text nach dem Ende des Auftrags";
        case JsonSyntaxProblem::NotUtf8:
            return english ? "the text is not valid UTF-8" : "der Text ist kein gültiges UTF-8";
        case JsonSyntaxProblem::ControlCharacter:
            return english ? "a control character (such as a line break) must be escaped in a "
                             "string (\\n)"
                           : "ein Steuerzeichen (etwa ein Zeilenumbruch) muss in einem Text als "
                             "Escape-Folge stehen (\\n)";
        case JsonSyntaxProblem::BadEscape:
            return english ? "an invalid escape sequence after \\ in a string"
                           : "eine ungültige Escape-Folge nach \\ in einem Text";
        case JsonSyntaxProblem::BadNumber:
            return english ? "a number is incomplete or malformed"
                           : "eine Zahl ist unvollständig oder falsch geschrieben";
        case JsonSyntaxProblem::MissingColon:
            return english ? "a \":\" is missing after the key"
                           : "nach dem Schlüssel fehlt ein \":\"";
        case JsonSyntaxProblem::MissingComma:
            return english ? "a \",\" or a closing bracket is missing"
                           : "es fehlt ein \",\" oder eine schließende Klammer";
        case JsonSyntaxProblem::KeyExpected:
            return english ? "a key in double quotes is expected here"
                           : "hier wird ein Schlüssel in doppelten Anführungszeichen erwartet";
        case JsonSyntaxProblem::ValueExpected:
            return english ? "a value is expected here" : "hier wird ein Wert erwartet";
        case JsonSyntaxProblem::NotJson:
            break;
    }
    return (english ? "not valid JSON: " : "kein gültiges JSON: ") + quotedText(near);
}

}  // namespace

// content has to be the very text the parser was given, without a byte order mark that was taken
// off before, or position points at the wrong byte.
JsonSyntaxError jsonSyntaxError(std::string_view content, std::size_t position,
                                std::string_view lastToken, std::string_view libraryMessage,
                                bool english) {
    const LibraryWords words = libraryWords(libraryMessage);
    const JsonSyntaxProblem problem = problemOf(words);
    // position counts the offending byte too, so the byte's index is one less. A position of 0
    // must not wrap round, and one past the end is held to the content's size, which substr still
    // accepts.
    std::size_t offset = std::min(position == 0 ? 0 : position - 1, content.size());
    // In {"a":1 "b" the stray string is found after 10 bytes and its token has 3, so offset
    // becomes 7, the opening quote, shown as column 8. A token longer than position would wrap the
    // subtraction, so it keeps the plain offset.
    if ((words.got == "unexpected string literal" || words.got == "unexpected number literal") &&
        lastToken.size() <= position) {
        // Read to its end before it was found out of place: show where it starts.
        offset = position - lastToken.size();
    } else if (problem == JsonSyntaxProblem::NotJson) {
        // The library stops inside a misspelt word ("tru", "Infinity"): show all of it.
        while (offset > 0 && isLetter(content[offset - 1])) {
            // For {"a": tru} the library gives up at byte 10, the bracket: offset goes from 9 back
            // over three letters to 6, and the message shows "tru}".
            --offset;
        }
    }
    // The byte at offset stays outside, which is why line and column each add 1.
    const std::string_view before = content.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0
    JsonSyntaxError error;
    error.problem = problem;
    error.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    // Characters, not bytes: every byte but UTF-8's continuation bytes starts one.
    error.column = 1 + static_cast<std::size_t>(std::count_if(
                           before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // Ends at the line break, so that the quoted text shows one line of the file at most.
    const std::string_view rest = content.substr(offset);
    error.text = problemText(problem, rest.substr(0, rest.find_first_of("\r\n")), english);
    return error;
}

}  // namespace spaltwerk::formats
