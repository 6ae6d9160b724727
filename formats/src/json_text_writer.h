#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <spaltwerk/engine/decimal.h>

namespace spaltwerk::formats {

// A JSON document written into memory in the layout of the window's documents (nlohmann's
// dump with an indent of two: one member or element a line, ": " after a key, "[]" and "{}"
// when empty) and of a cut list file. It exists for the decimal numbers of a cut list: nlohmann
// writes numbers only from binary values, which could turn 1234.5 into other digits of the same
// double, while this writes a decimal's own digits.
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
    // A whole document in the same layout, such as a cut list file, as the next value.
    void document(std::string_view json);

    // The document with its newline.
    std::string finish();

  private:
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
