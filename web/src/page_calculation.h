#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <spaltwerk/engine/plan_table.h>

#include "page_canvas.h"

namespace spaltwerk::web {

// The modules' answers: keys in the order written, for a reader of the document.
using json = nlohmann::ordered_json;

// One line of JSON, UTF-8 throughout: bytes that are no UTF-8 become U+FFFD.
std::string document(const json& object);

// A printout drawn on the page's canvas, as A4 sheets: {"pageWidth", "pageHeight", "sheetMm",
// "pages": [[{"x", "y", "points", "font", "text"}, ...], ...]}.
json sheetsOf(const PageCanvas& canvas);

// The printout of the plan table, dated date, as sheetsOf gives it.
json reportOf(const engine::PlanTable& planTable, std::string_view date);

}  // namespace spaltwerk::web
