/*
 * Builds an XML document as one growing string and prepares texts and numbers for it. start leaves
 * its tag unclosed so that attribute can append to it; the next start, text or end closes the tag,
 * so attributes must come directly after their start. The open element names give both the end
 * tags and the depth of the indent. Values pass xmlText, which replaces what XML cannot hold,
 * before escaped turns markup characters into references.
 */
#include "diagram/xml_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace spaltwerk::formats {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence that bytes start with, 0 for none, by Unicode's
// table of well-formed byte sequences (no overlong forms, no surrogates, nothing above
// U+10FFFF); code is its scalar value.
std::size_t wellFormedSequence(std::string_view bytes, int& code) {
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 1;
    // These bounds apply to the second byte only, where the special leads E0, ED, F0 and F4 narrow
    // them; the loop widens them again for the bytes after it.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and this test keeps the loop
    // from reading past the view.
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(i) < low || byte(i) > high) {
            return 0;
        }
        // Each further byte adds six bits: E2 80 A6 goes from 0x2 over 0x80 to 0x2026.
        code = (code << 6) | (byte(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// The characters XML 1.0 allows in a document.
bool isXmlChar(int code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Text escaped for element content and for attribute values in double quotes.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // Written as references because an XML parser turns a literal tab or line break in an
            // attribute value into a blank, and a literal carriage return in content into a line
            // feed.
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

XmlWriter::XmlWriter() : document_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") {}

void XmlWriter::closeStartTag() {
    if (startTagOpen_) {
        document_ += '>';
        startTagOpen_ = false;
    }
}

void XmlWriter::newLine() {
    document_ += '\n';
    document_.append(open_.size(), ' ');
}

void XmlWriter::start(const char* element) {
    closeStartTag();
    // A child directly after text stays on the same line, since a line break there would become
    // part of the text.
    if (!textWritten_) {
        newLine();
    }
    document_ += '<';
    document_ += element;
    // Pushed after newLine, so an element is indented by the number of its ancestors; end pops
    // before its own newLine, which puts the end tag in the same column.
    open_.push_back(element);
    startTagOpen_ = true;
    textWritten_ = false;
}

void XmlWriter::attribute(const char* name, std::string_view value) {
    document_ += ' ';
    document_ += name;
    document_ += "=\"";
    document_ += escaped(xmlText(value));
    document_ += '"';
}

void XmlWriter::attribute(const char* name, double value) {
    attribute(name, coordinate(value));
}

void XmlWriter::text(std::string_view value) {
    closeStartTag();
    document_ += escaped(xmlText(value));
    textWritten_ = true;
}

void XmlWriter::end() {
    // Needs an open element, as back() on an empty vector is undefined; finish tests for one
    // before each call.
    const char* element = open_.back();
    open_.pop_back();
    if (startTagOpen_) {
        document_ += "/>";
        startTagOpen_ = false;
    } else {
        if (!textWritten_) {
            newLine();
        }
        document_ += "</";
        document_ += element;
        document_ += '>';
    }
    textWritten_ = false;
}

std::string XmlWriter::finish() {
    while (!open_.empty()) {
        end();
    }
    document_ += '\n';
    // The string is moved out, so the writer must not be used for more output afterwards.
    return std::move(document_);
}

std::string xmlText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        int code = 0;
        const std::size_t length = wellFormedSequence(bytes, code);
        if (length > 0 && isXmlChar(code)) {
            out.append(bytes.substr(0, length));
        } else {
            out += kReplacement;
        }
        // A malformed byte has length 0 and is skipped alone, which also keeps the loop moving: C3
        // before "a" gives U+FFFD and then "a". A well-formed but forbidden character is skipped
        // whole, so the three bytes of U+FFFE give one replacement.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out;
}

std::string coordinate(double value) {
    // In whole hundredths and by integer arithmetic: the same digits on every standard library
    // and in every locale.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        return "0";
    }
    // The sign is taken after rounding, so -0.004 gives "0" and not "-0". 12.5 becomes 1250 and
    // prints as "12.5", -3.07 becomes -307 and prints as "-3.07".
    const auto hundredths = static_cast<long long>(std::round(value * 100.0));
    const unsigned long long magnitude = hundredths < 0
                                             ? 0ULL - static_cast<unsigned long long>(hundredths)
                                             : static_cast<unsigned long long>(hundredths);
    std::string text(hundredths < 0 ? 1 : 0, '-');
    text += std::to_string(magnitude / 100);
    const unsigned long long cents = magnitude % 100;
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            text += static_cast<char>('0' + cents % 10);
        }
    }
    return text;
}

}  // namespace spaltwerk::formats
