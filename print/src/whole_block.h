#pragma once

#include <string>
#include <vector>

#include <spaltwerk/engine/plan_table.h>

namespace spaltwerk::print {

// The printed lines of one whole: its number and sum in the left column, its pieces in the
// right column, nine to the first line and ten to each further one.
struct WholeBlock {
    std::string head;                     // "(0<w>) *  <sum>  * ="
    std::vector<std::string> pieceLines;  // one to three lines
};

// The block of whole w, whose record's pattern holds at least one piece.
WholeBlock wholeBlock(int w, const engine::SpaltRecordType& record);

}  // namespace spaltwerk::print
