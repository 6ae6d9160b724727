#include "diagram/text_measure.h"

namespace spaltwerk::formats {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Widths in ems: digits and small letters up to 0.65, capitals up to 0.8, the widest Latin
// letters and signs and every character beyond ASCII (ideographs among them) up to a full em.
double emsOf(char lead) {
    const auto code = static_cast<unsigned char>(lead);
    if (code >= 0x80) {
        return 1.0;
    }
    switch (lead) {
        case 'M':
        case 'W':
        case 'm':
        case 'w':
        case '@':
        case '%':
        case '&':
            return 1.0;
        default:
            break;
    }
    return (lead >= 'A' && lead <= 'Z') ? 0.8 : 0.65;
}

}  // namespace

double estimatedTextWidth(std::string_view utf8, double fontSize) {
    double ems = 0;
    for (const char c : utf8) {
        if (!isContinuationByte(c)) {
            ems += emsOf(c);
        }
    }
    return ems * fontSize;
}

std::string fittedText(std::string_view utf8, double fontSize, double width) {
    if (estimatedTextWidth(utf8, fontSize) <= width) {
        return std::string(utf8);
    }
    const double room = width - estimatedTextWidth(kEllipsis, fontSize);
    double used = 0;
    std::size_t end = 0;
    while (end < utf8.size()) {
        std::size_t next = end + 1;
        while (next < utf8.size() && isContinuationByte(utf8[next])) {
            ++next;
        }
        used += emsOf(utf8[end]) * fontSize;
        if (used > room) {
            break;
        }
        end = next;
    }
    return std::string(utf8.substr(0, end)) + std::string(kEllipsis);
}

}  // namespace spaltwerk::formats
