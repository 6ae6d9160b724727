#include "xml_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <new>

#include <libxml/chvalid.h>
#include <libxml/xmlstring.h>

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
    check(xmlTextWriterFlush(writer_));
    return {reinterpret_cast<const char*>(xmlBufferContent(buffer_)),
            static_cast<std::size_t>(xmlBufferLength(buffer_))};
}

std::string xmlText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        // xmlGetUTF8Char reads at most the length it is given and sets it to the bytes used.
        int length = static_cast<int>(std::min<std::size_t>(bytes.size(), 4));
        const int code =
            xmlGetUTF8Char(reinterpret_cast<const unsigned char*>(bytes.data()), &length);
        if (code < 0 || length <= 0) {
            out += kReplacement;
            bytes.remove_prefix(1);
            continue;
        }
        if (xmlIsCharQ(code)) {
            out.append(bytes.substr(0, static_cast<std::size_t>(length)));
        } else {
            out += kReplacement;
        }
        bytes.remove_prefix(static_cast<std::size_t>(length));
    }
    return out;
}

std::string coordinate(double value) {
    std::array<char, 32> digits{};
    const double rounded = std::round(value * 100.0) / 100.0;
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), rounded == 0.0 ? 0.0 : rounded);
    return error == std::errc{} ? std::string(digits.data(), end) : std::string("0");
}

}  // namespace spaltwerk::tools
