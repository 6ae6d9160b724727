/*
 * Reads a job of name=value lines into engine::JobFields. readJobFile loads the whole stream, and
 * parseJobFile cuts it into lines, starting from blank fields, so that a field not named stays as
 * blank() made it. The first faulty line ends the parse with a JobFileError that carries its
 * number.
 */
#include <spaltwerk/formats/job_file.h>

#include <array>
#include <sstream>

namespace spaltwerk::formats {

namespace {

std::string lineLabel(int lineNumber) {
    return "line " + std::to_string(lineNumber) + ": ";
}

}  // namespace

std::string printable(std::string_view text) {
    constexpr std::size_t kShown = 60;
    std::string out;
    for (const char c : text.substr(0, kShown)) {
        // As a signed char, a byte of a UTF-8 character would be negative and be taken for a
        // control character.
        const auto code = static_cast<unsigned char>(c);
        out += (code < 0x20 || code == 0x7f) ? '?' : c;
    }
    if (text.size() > kShown) {
        out += "...";
    }
    return out;
}

engine::JobFields parseJobFile(std::string_view content) {
    engine::JobFields fields = engine::JobFields::blank();
    std::array<bool, engine::kEntryFieldCount> named{};
    int lineNumber = 0;
    while (!content.empty()) {
        ++lineNumber;
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // Without a final newline end is npos, and end + 1 would wrap to 0 and read the same line
        // forever.
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Skipped lines have already been counted, so the numbers in messages match the file.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            throw JobFileError(lineLabel(lineNumber) + "no '=' in \"" + printable(line) + "\"");
        }
        const std::string_view name = line.substr(0, equals);
        const std::optional<int> index = engine::JobFields::indexOf(name);
        if (!index) {
            throw JobFileError(lineLabel(lineNumber) + "unknown field name \"" + printable(name) +
                               "\"");
        }
        if (named[*index]) {
            throw JobFileError(lineLabel(lineNumber) + "field " + std::string(name) +
                               " is named twice");
        }
        named[*index] = true;
        // All after the first '=' is the value, further '=' signs and blanks included: "a=b=c"
        // sets a to "b=c".
        fields.setText(name, std::string(line.substr(equals + 1)));
    }
    return fields;
}

engine::JobFields readJobFile(std::istream& in) {
    std::ostringstream content;
    content << in.rdbuf();
    // Only bad() is tested, because inserting an empty stream sets failbit on content; an empty
    // file is thus a job of blank fields.
    if (in.bad() || content.bad()) {
        throw JobFileError("the job file cannot be read");
    }
    return parseJobFile(content.str());
}

}  // namespace spaltwerk::formats
