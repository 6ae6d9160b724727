#pragma once

#include <string>

namespace spaltwerk::print {

// The printout's fixed texts in one language (UTF-8).
struct ReportTexts {
    std::string header;          // 86 characters; the date follows directly
    std::string wholeSizeLabel;  // before the whole size
    std::string lossLabel;       // between the whole size and the loss per cut
    std::string sizeHead;        // left column head
    std::string countHead;       // right column head
    std::string closingNote;
};

const ReportTexts& reportTexts(bool english);

}  // namespace spaltwerk::print
