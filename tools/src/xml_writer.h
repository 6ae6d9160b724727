#pragma once

#include <string>
#include <string_view>

#include <libxml/xmlwriter.h>

namespace spaltwerk::tools {

// An XML document written into memory by libxml2, which escapes what it must. Every text
// passes xmlText first, so that any bytes give a well-formed document.
class XmlWriter {
  public:
    XmlWriter();
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    void start(const char* element);
    void attribute(const char* name, std::string_view value);
    void attribute(const char* name, double value);
    void text(std::string_view value);
    void end();
    // Closes every open element and hands out the document.
    std::string finish();

  private:
    xmlBufferPtr buffer_;
    xmlTextWriterPtr writer_;
};

// UTF-8 that XML 1.0 can hold: each byte that starts no well-formed UTF-8 sequence, and each
// character XML forbids (most control characters), becomes U+FFFD.
std::string xmlText(std::string_view bytes);

// A coordinate for an attribute, rounded to hundredths, in the shortest form.
std::string coordinate(double value);

}  // namespace spaltwerk::tools
