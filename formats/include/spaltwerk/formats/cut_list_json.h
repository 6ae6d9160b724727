#pragma once

#include <string>
#include <string_view>

#include <spaltwerk/engine/cut_list.h>
#include <spaltwerk/formats/cut_list_file_error.h>

namespace spaltwerk::formats {

// A cut list job as JSON (docs/cut-list.schema.json): one object with the stock and part types,
// the loss, trim, remnant length and text line. Lengths and costs are JSON numbers or decimal
// strings, read exactly; unknown or repeated keys are refused. Throws CutListFileError with a
// message in English or German naming fileName and the line and column of a syntax error or
// the place of a wrong value ("parts[3].size").
engine::CutList readCutListJson(std::string_view content, std::string_view fileName, bool english);

// The cut list as that JSON: keys in a fixed order, a key whose value is its default (no loss,
// no trim, no remnant, no text, unlimited stock, no cost, no name, no offcut) left out, numbers
// written exactly, indented by two blanks, with a newline at the end. Bytes of names and the text
// that are no UTF-8 become U+FFFD. What readCutListJson takes, it gives back unchanged.
std::string cutListJson(const engine::CutList& cutList);

// Whether content is a JSON job rather than a table: its first byte other than blanks and line
// breaks, after a UTF-8 byte order mark, is '{'.
bool looksLikeJson(std::string_view content);

}  // namespace spaltwerk::formats
