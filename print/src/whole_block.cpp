#include "whole_block.h"

#include <array>
#include <cstdint>

namespace spaltwerk::print {

namespace {

// Each piece takes two text elements, its size and " , "; unused elements are one blank.
constexpr int kElements = 2 * engine::kPositions;
constexpr std::string_view kUnused = " ";
constexpr std::string_view kSeparator = " , ";

// The elements of each printed line, first to last: pieces 1-9, 10-19 and 20-29.
struct ElementRange {
    int first;
    int last;
};
constexpr std::array<ElementRange, 3> kLineElements{{{1, 18}, {19, 38}, {39, 58}}};

}  // namespace

WholeBlock wholeBlock(int w, const engine::SpaltRecordType& record) {
    std::array<std::string, kElements + 1> elements;  // 1-based
    elements.fill(std::string(kUnused));
    std::int64_t sum = 0;
    int n = 0;
    for (int p = 1; p <= engine::kPositions; ++p) {
        const std::int32_t v = record.pattern[p];
        if (v > 0) {
            sum += v;
            elements[++n] = std::to_string(v);
            elements[++n] = kSeparator;
        }
    }

    WholeBlock block;
    block.head = "(0" + std::to_string(w) + ") *  " + std::to_string(sum) + "  * =";
    for (const ElementRange& range : kLineElements) {
        // A further line only when it holds a piece.
        if (range.first > 1 && elements[range.first] == kUnused) {
            break;
        }
        std::string line;
        for (int e = range.first; e <= range.last; ++e) {
            line += elements[e];
        }
        block.pieceLines.push_back(std::move(line));
    }
    return block;
}

}  // namespace spaltwerk::print
