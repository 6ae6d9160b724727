// Fuzzes the part and stock table readers with the same bytes. Each either refuses them with a
// CutListFileError or reads a list that the writer writes and the reader reads back unchanged.
// The dictionary holds column titles in both languages, separators, quotes and line ends.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spaltwerk/formats/cut_list_csv.h>

namespace {

using spaltwerk::formats::CutListFileError;

template <typename Type>
void checkRoundTrip(std::string_view content, bool english,
                    spaltwerk::formats::TableRead<Type> (*read)(std::string_view, std::string_view,
                                                                bool),
                    std::string (*write)(const std::vector<Type>&)) {
    std::vector<Type> types;
    try {
        spaltwerk::formats::TableRead<Type> table = read(content, "fuzz.csv", english);
        // The notes are worded on the way, as a run words them.
        static_cast<void>(spaltwerk::formats::tableNoteLines(table.notes, "fuzz.csv", english));
        types = std::move(table.rows);
    } catch (const CutListFileError&) {
        return;
    }
    const std::string written = write(types);
    try {
        const spaltwerk::formats::TableRead<Type> back = read(written, "written.csv", true);
        if (back.rows != types || back.notes.windows1252) {
            std::abort();
        }
    } catch (const CutListFileError&) {
        std::abort();  // the writer wrote what its reader refuses
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(bytes), size);
    const bool english = size % 2 == 0;  // both languages' messages are worded on the way
    checkRoundTrip(content, english, spaltwerk::formats::readPartsCsv,
                   spaltwerk::formats::partsCsv);
    checkRoundTrip(content, english, spaltwerk::formats::readStockCsv,
                   spaltwerk::formats::stockCsv);
    return 0;
}
