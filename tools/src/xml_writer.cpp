/*
 * Builds an XML document in a memory buffer through libxml2's text writer and turns a negative
 * result into an exception. Strings are first made into valid XML text, and numbers into short
 * coordinates. An element's attributes must follow its start before any text or child, and finish
 * comes last.
 */
#include "xml_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <new>

#include <libxml/chvalid.h>

namespace spaltwerk::tools {

namespace {

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// libxml2 fails only when it runs out of memory.
void check(int result) {
    if (result < 0) {
        throw std::bad_alloc();
    }
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence that bytes start with, 0 for none, by Unicode's
// table of well-formed byte sequences (no overlong forms, no surrogates, nothing above
// U+10FFFF); code is its scalar value. (libxml2's own decoder takes a stray continuation byte
// for the start of a sequence.)
std::size_t wellFormedSequence(std::string_view bytes, int& code) {
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 1;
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
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(i) < low || byte(i) > high) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
        // The narrower bounds apply to the second byte only; later ones have the full continuation
        // range.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

XmlWriter::XmlWriter() : buffer_(xmlBufferCreate()), writer_(nullptr) {
    if (buffer_ != nullptr) {
        writer_ = xmlNewTextWriterMemory(buffer_, 0);
    }
    if (writer_ == nullptr) {
        xmlBufferFree(buffer_);
        throw std::bad_alloc();
    }
    check(xmlTextWriterSetIndent(writer_, 1));
    check(xmlTextWriterSetIndentString(writer_, xml(" ")));
    check(xmlTextWriterStartDocument(writer_, nullptr, "UTF-8", nullptr));
}

XmlWriter::~XmlWriter() {
    // The writer goes first, because freeing it can still flush output into the buffer.
    xmlFreeTextWriter(writer_);
    xmlBufferFree(buffer_);
}

void XmlWriter::start(const char* element) {
    check(xmlTextWriterStartElement(writer_, xml(element)));
}

void XmlWriter::attribute(const char* name, std::string_view value) {
    check(xmlTextWriterWriteAttribute(writer_, xml(name), xml(xmlText(value).c_str())));
}

void XmlWriter::attribute(const char* name, double value) {
    check(xmlTextWriterWriteAttribute(writer_, xml(name), xml(coordinate(value).c_str())));
}

void XmlWriter::text(std::string_view value) {
    check(xmlTextWriterWriteString(writer_, xml(xmlText(value).c_str())));
}

void XmlWriter::end() {
    check(xmlTextWriterEndElement(writer_));
}

std::string XmlWriter::finish() {
    check(xmlTextWriterEndDocument(writer_));
    // The writer keeps output of its own, so it is flushed before the buffer is read.
    check(xmlTextWriterFlush(writer_));
    return {reinterpret_cast<const char*>(xmlBufferContent(buffer_)),
            static_cast<std::size_t>(xmlBufferLength(buffer_))};
}

std::string xmlText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        int code = 0;
        const std::size_t length = wellFormedSequence(bytes, code);
        if (length > 0 && xmlIsCharQ(code)) {
            out.append(bytes.substr(0, length));
        } else {
            out += kReplacement;
        }
        // A bad byte is skipped alone, so a sequence cut off after two bytes gives two
        // replacements. A forbidden but well-formed character is skipped as a whole and gives one.
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out;
}

std::string coordinate(double value) {
    std::array<char, 32> digits{};
    // 12.3456 becomes 12.35. A small negative value such as -0.001 rounds to minus zero, which the
    // comparison below turns into a plain 0.
    const double rounded = std::round(value * 100.0) / 100.0;
    // to_chars ignores the locale, so the decimal sign is always a point. It writes no terminator,
    // so the string is cut at end.
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), rounded == 0.0 ? 0.0 : rounded,
                      std::chars_format::fixed);
    return error == std::errc{} ? std::string(digits.data(), end) : std::string("0");
}

}  // namespace spaltwerk::tools
