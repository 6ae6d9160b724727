#pragma once

#include <string>
#include <string_view>

namespace spaltwerk::web {

// A cut list for the page, as spaltwerk-batch plans a cut list's JSON job named fileName, in the
// language "D" or "E" (German otherwise), the printout dated date. One JSON document:
// {"result": "plan", "lines", "json", "svg", "breaks", "totals", "report"} (the plan's text
// lines, its --format json and --format svg bytes, where the diagram may be cut onto the next
// sheet, the figures by stock type and of the job, the printout's sheets);
// {"result": "refused", "message", "json"} for a cut list the checks refuse or the stock cannot
// hold; {"result": "fileError", "message", "place"} for a job that breaks the format, place
// where it lies as data: {"file", "line", "column", "list", "entry", "field"}
// (formats::CutListFilePlace; null or "" where not known). totals: {"materials": [{"name",
// "stock": [{"label", "wholes", "cost"}], "cost", "lowerBound", "proven"}], "wholes", "cost",
// "waste", "remnants", "remnantCount", "lowerBound", "proven"}.
//
// The plan's answer also holds the saw list ("sawLines", its printout's sheets "sawReport"), the
// labels ("labels": [{"text", "material", "part", "length", "bar", "piece", "of"}], and as a table
// "labelsCsv"), and, where rackFrom names the index of the job's stock from which on its stock is
// the page's rack of offcuts, what the rack becomes ("rack": {"rows": the form's values of each
// offcut, "csv"}), its new offcuts marked with rackAdded.
std::string cutListResult(std::string_view jobJson, std::string_view fileName,
                          std::string_view languageCode, std::string_view date,
                          std::string_view rackFrom, std::string_view rackAdded);

// A cut list file read for the form: kind "json" a job, "parts" or "stock" a table as
// spaltwerk-batch --parts and --stock read it. {"result": "read", "cutList": {"lossPerCut",
// "trim", "remnant", "text", "materials": [{"name", "lossPerCut", "trim", "remnant"}], "stock":
// [{"size", "count", "cost", "name", "offcut", "material", "origin", "added"}], "parts": [{"size",
// "count", "name",
// "material", "stock"}]}, "notes", "json", "partsCsv", "stockCsv"}: the values as the form shows
// them (texts, "" where left out; a part's stock names in one text, "|" between them, as a
// table's cell holds them), what a table's reader notes of it (columns passed over, read as
// Windows-1252), a line each, and the files the page saves, each as the command line's writers
// make it; or {"result": "fileError", "message", "place"}.
std::string cutListFiles(std::string_view content, std::string_view kind, std::string_view fileName,
                         std::string_view languageCode);

}  // namespace spaltwerk::web
