/*
 * Turns the header row of a part or stock table into a map from known columns to cell positions,
 * and words columns for messages. readCsvHeader runs each cell through columnTitled, which folds
 * case and ß and then looks for an equal title in the one static table of titles. That table and
 * the list of JSON keys are indexed by the value of CsvColumn, so a change to the enumeration has
 * to be carried into both. Cells are counted from 0 inside the header and from 1 in what the user
 * reads.
 */
#include "cut_list/csv_header.h"

#include <algorithm>

#include "cut_list/messages.h"

namespace spaltwerk::formats {

namespace {

// One known column with the titles that stand for it. A title listed here that is not in folded
// form (lower case, ss for ß) could never match.
struct ColumnTitles {
    CsvColumn column;
    std::vector<std::string_view> titles;  // as normalizedTitle gives them
    std::string_view english;              // the title a message of a missing column suggests
    std::string_view german;
};

// In the order of CsvColumn.
const std::array<ColumnTitles, kCsvColumnCount>& columnTitles() {
    // readCsvHeader picks an entry by the column's number when a required column is missing, so an
    // entry out of order would suggest the wrong titles.
    static const std::array<ColumnTitles, kCsvColumnCount> titles{{
        {CsvColumn::Length,
         {"length", "size", "länge", "laenge", "grösse", "groesse", "mass"},
         "length",
         "Länge"},
        {CsvColumn::Count,
         {"count", "quantity", "qty", "number", "anzahl", "menge", "stück", "stueck", "stk",
          "stk."},
         "count",
         "Anzahl"},
        {CsvColumn::Name,
         {"name", "label", "description", "bezeichnung", "beschreibung", "teil"},
         "name",
         "Bezeichnung"},
        {CsvColumn::Cost, {"cost", "price", "preis", "kosten"}, "cost", "Preis"},
        {CsvColumn::Offcut, {"offcut", "rest", "reststück", "reststueck"}, "offcut", "Rest"},
        {CsvColumn::Material,
         {"material", "profile", "section", "profil", "querschnitt"},
         "material",
         "Material"},
        {CsvColumn::Stock, {"stock", "from stock", "stäbe", "staebe"}, "stock", "Stäbe"},
        {CsvColumn::Origin, {"origin", "from", "source", "herkunft"}, "origin", "Herkunft"},
        {CsvColumn::Added, {"added", "date", "datum", "eingelagert"}, "added", "Datum"},
    }};
    return titles;
}

// A title in lower case, German capitals included, and ß as ss: "GRÖSSE" and "Größe" alike.
std::string normalizedTitle(std::string_view title) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFolded{{
        {"\xC3\x84", "\xC3\xA4"},  // Ä ä
        {"\xC3\x96", "\xC3\xB6"},  // Ö ö
        {"\xC3\x9C", "\xC3\xBC"},  // Ü ü
        {"\xC3\x9F", "ss"},        // ß
        {"\xE1\xBA\x9E", "ss"},    // ẞ
    }};
    std::string normal;
    while (!title.empty()) {
        const auto folded = std::find_if(kFolded.begin(), kFolded.end(), [title](const auto& f) {
            return title.starts_with(f.first);
        });
        // A folded letter is two or three bytes long, so the whole sequence is taken off at once;
        // going on byte by byte would leave half a letter behind.
        if (folded != kFolded.end()) {
            normal += folded->second;
            title.remove_prefix(folded->first.size());
            continue;
        }
        const char c = title.front();
        // Only A to Z are changed. The other bytes are copied as they are, which keeps the
        // remaining UTF-8 sequences whole and the result independent of the locale.
        normal += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        title.remove_prefix(1);
    }
    return normal;
}

std::optional<CsvColumn> columnTitled(std::string_view title) {
    const std::string normal = normalizedTitle(title);
    for (const ColumnTitles& column : columnTitles()) {
        // The whole title has to be equal, so "from stock" gives Stock while "from" gives Origin,
        // and "Länge (mm)" matches nothing.
        if (std::find(column.titles.begin(), column.titles.end(), normal) != column.titles.end()) {
            return column.column;
        }
    }
    return std::nullopt;
}

// The cell comes in counted from 0 and must lie within the titles: cell 2 titled "Menge" reads "3
// (Menge)".
std::string titledCell(const CsvHeader& header, std::size_t cell) {
    return std::to_string(cell + 1) + " (" + shownText(header.titles[cell]) + ")";
}

}  // namespace

CsvHeader readCsvHeader(const CsvRecord& record, std::span<const CsvColumn> taken,
                        std::span<const CsvColumn> required, const CutListFilePlace& place,
                        bool english) {
    CsvHeader header;
    header.titles = record.cells;
    header.line = record.line;
    CutListFilePlace headerPlace = place;
    headerPlace.line = record.line;
    for (std::size_t cell = 0; cell < record.cells.size(); ++cell) {
        const std::optional<CsvColumn> column = columnTitled(record.cells[cell]);
        // A known column the list does not take is treated like an unknown one: "Preis" in a part
        // table ends up among the ignored titles.
        if (!column || std::find(taken.begin(), taken.end(), *column) == taken.end()) {
            // A column of its own, such as a drawing program adds: passed over, and said so.
            if (!record.cells[cell].empty()) {
                header.ignored.push_back(record.cells[cell]);
            }
            continue;
        }
        // A reference into cellOf, so the assignment at the loop's end records the cell. A second
        // cell for the same column is refused rather than overriding the first: "Länge" and "Size"
        // side by side both give the length.
        std::optional<std::size_t>& known = header.cellOf[static_cast<std::size_t>(*column)];
        if (known) {
            const std::string words = csvColumnWords(*column, english);
            refuse(headerPlace, lineNumber(record.line, english),
                   english ? "columns " + titledCell(header, *known) + " and " +
                                 titledCell(header, cell) + " both give " + words
                           : "die Spalten " + titledCell(header, *known) + " und " +
                                 titledCell(header, cell) + " nennen beide " + words);
        }
        known = cell;
    }
    // Checked only after the whole row, as the columns may come in any order. A required column
    // must also be among the taken ones, or it would be reported missing even where the table has
    // it.
    for (const CsvColumn column : required) {
        if (!header.cell(column)) {
            const ColumnTitles& titles = columnTitles()[static_cast<std::size_t>(column)];
            refuse(headerPlace, lineNumber(record.line, english),
                   english
                       ? "the header row names no column for " + csvColumnWords(column, true) +
                             " (such as \"" + std::string(titles.english) + "\" or \"" +
                             std::string(titles.german) + "\")"
                       : "die Kopfzeile nennt keine Spalte für " + csvColumnWords(column, false) +
                             " (etwa \"" + std::string(titles.german) + "\" oder \"" +
                             std::string(titles.english) + "\")");
        }
    }
    return header;
}

// Here the cell counts from 1. The title is added only where there is a header and it has a title
// at that cell, so a row longer than its header still gets a line and column.
std::string csvCellPlace(const CsvHeader* header, std::size_t line, std::size_t cell,
                         bool english) {
    std::string place = lineAndColumn(line, cell, english);
    if (header != nullptr && cell >= 1 && cell <= header->titles.size() &&
        !header->titles[cell - 1].empty()) {
        place += " (" + shownText(header->titles[cell - 1]) + ")";
    }
    return place;
}

// The German words are in the accusative ("den Preis"), as the header messages put them after
// "für" and "nennen beide".
std::string csvColumnWords(CsvColumn column, bool english) {
    switch (column) {
        case CsvColumn::Length:
            return english ? "the length" : "die Länge";
        case CsvColumn::Count:
            return english ? "the count" : "die Anzahl";
        case CsvColumn::Name:
            return english ? "the name" : "die Bezeichnung";
        case CsvColumn::Cost:
            return english ? "the cost" : "den Preis";
        case CsvColumn::Material:
            return english ? "the material" : "das Material";
        case CsvColumn::Stock:
            return english ? "the stock names" : "die Stäbe";
        case CsvColumn::Origin:
            return english ? "the origin" : "die Herkunft";
        case CsvColumn::Added:
            return english ? "the date added" : "das Datum";
        case CsvColumn::Offcut:
            break;
    }
    return english ? "the offcut mark" : "die Restangabe";
}

// The keys stand in the order of CsvColumn, since the column's number is the index. The view
// points to a literal and stays valid.
std::string_view csvColumnField(CsvColumn column) {
    static constexpr std::array<std::string_view, kCsvColumnCount> kFields{
        "size", "count", "name", "cost", "offcut", "material", "stock", "origin", "added"};
    return kFields[static_cast<std::size_t>(column)];
}

}  // namespace spaltwerk::formats
