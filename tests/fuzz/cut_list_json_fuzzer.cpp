// Fuzzes the cut list's JSON reader and its check. Every input is either refused with a
// CutListFileError or read into a cut list that the check takes or refuses in words, and that the
// writer writes and the reader reads back unchanged, and that second writing gives the same bytes. The dictionary holds the job's keys and JSON's tokens.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include <spaltwerk/engine/cut_list_check.h>

#include <spaltwerk/formats/cut_list_json.h>

namespace {

using spaltwerk::engine::CutList;
using spaltwerk::formats::CutListFileError;

CutList readBack(const std::string& written) {
    try {
        return spaltwerk::formats::readCutListJson(written, "written.json", true);
    } catch (const CutListFileError&) {
        std::abort();  // the writer wrote what its reader refuses
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(bytes), size);
    CutList cutList;
    try {
        // Both languages' messages are worded on the way.
        cutList = spaltwerk::formats::readCutListJson(content, "fuzz.json", size % 2 == 0);
    } catch (const CutListFileError&) {
        return 0;
    }
    // The check takes whatever a file gives (materials, names, settings) and words its refusal.
    const spaltwerk::engine::CutListCheck checked = spaltwerk::engine::checkCutList(cutList);
    if (const auto* refusal = std::get_if<spaltwerk::engine::CutListRefusal>(&checked)) {
        static_cast<void>(spaltwerk::engine::refusalMessage(cutList, *refusal, size % 2 == 0));
    }
    const std::string written = spaltwerk::formats::cutListJson(cutList);
    const CutList again = readBack(written);
    if (again != cutList || spaltwerk::formats::cutListJson(again) != written) {
        std::abort();
    }
    return 0;
}
