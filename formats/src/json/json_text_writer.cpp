/*
 * Writes JSON text straight into a string, with one entry in levels_ for each open object or array
 * that tells whether it is still empty. Values, keys and opening brackets pass beforeValue, which
 * sets comma, line break and indent. Callers must pair begin and end calls and give each key one
 * value, as nothing here checks it.
 */
#include "json/json_text_writer.h"

#include <nlohmann/json.hpp>

#include "cut_list/values.h"

namespace spaltwerk::formats {

void JsonTextWriter::beforeValue() {
    // The key has already set the comma and indent, so its value follows on the same line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        return;
    }
    document_ += levels_.back().empty ? "\n" : ",\n";
    levels_.back().empty = false;
    document_.append(2 * levels_.size(), ' ');
}

void JsonTextWriter::open(char bracket) {
    beforeValue();
    document_ += bracket;
    levels_.push_back({});
}

void JsonTextWriter::close(char bracket) {
    // Read before the pop, which discards it; the indent then uses the parent's depth.
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        document_ += '\n';
        document_.append(2 * levels_.size(), ' ');
    }
    document_ += bracket;
}

void JsonTextWriter::beginObject() {
    open('{');
}

void JsonTextWriter::endObject() {
    close('}');
}

void JsonTextWriter::beginArray() {
    open('[');
}

void JsonTextWriter::endArray() {
    close(']');
}

void JsonTextWriter::key(std::string_view name) {
    string(name);
    document_ += ": ";
    // Set only after string() has run, since the key itself passes beforeValue and would use up
    // the flag.
    afterKey_ = true;
}

void JsonTextWriter::string(std::string_view text) {
    beforeValue();
    // nlohmann's own escaping, so that texts read as in the window's documents.
    document_ += nlohmann::json(std::string(text))
                     .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonTextWriter::number(std::int64_t value) {
    beforeValue();
    document_ += std::to_string(value);
}

void JsonTextWriter::number(engine::Decimal value) {
    beforeValue();
    document_ += decimalText(value);
}

void JsonTextWriter::boolean(bool value) {
    beforeValue();
    document_ += value ? "true" : "false";
}

void JsonTextWriter::null() {
    beforeValue();
    document_ += "null";
}

std::string JsonTextWriter::finish() {
    document_ += '\n';
    return std::move(document_);
}

}  // namespace spaltwerk::formats
