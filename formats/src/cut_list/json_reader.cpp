#include <spaltwerk/formats/cut_list_json.h>

#include <nlohmann/json.hpp>

#include "cut_list/json_handler.h"
#include "cut_list/messages.h"

namespace spaltwerk::formats {

engine::CutList readCutListJson(std::string_view content, std::string_view fileName, bool english) {
    refuseTooLargeFile(content, fileName, english);
    // Positions count from after the mark, which no editor shows.
    content = withoutByteOrderMark(content);
    CutListJsonHandler handler(content, fileName, english);
    // The handler refuses every error by throwing, so that a parse that returns is complete.
    nlohmann::json::sax_parse(content, &handler);
    return handler.take();
}

bool looksLikeJson(std::string_view content) {
    content = withoutByteOrderMark(content);
    const std::size_t first = content.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && content[first] == '{';
}

}  // namespace spaltwerk::formats
