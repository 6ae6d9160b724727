#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// The one writer of every JSON document of the formats: the window's plans, a cut list and a cut
// list's plan, in one layout (an indent of two: one member or element a line, ": " after a key,
// "[]" and "{}" when empty). It writes a decimal's own digits, where a writer of binary numbers
// could turn 1234.5 into other digits of the same double.
class JsonTextWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next member of the object being written.
    void key(std::string_view name);

    // UTF-8; bytes that are no UTF-8 become U+FFFD, as in the window's documents.
    void string(std::string_view text);
    void number(std::int64_t value);
    void number(engine::Decimal value);  // exactly, negative ones too
    void boolean(bool value);
    void null();

    // A member: its key and its value.
    template <typename Value>
    void member(std::string_view name, const Value& value) {
        key(name);
        write(value);
    }

    // The document with its newline.
    std::string finish();

  private:
    void write(std::string_view text) { string(text); }
    void write(const std::string& text) { string(text); }
    void write(const char* text) { string(text); }
    void write(std::int64_t value) { number(value); }
    void write(std::int32_t value) { number(std::int64_t{value}); }
    void write(std::size_t value) { number(static_cast<std::int64_t>(value)); }
    void write(engine::Decimal value) { number(value); }
    void write(bool value) { boolean(value); }

    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    struct Level {
        bool empty = true;
    };

    std::string document_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace spaltwerk::formats
