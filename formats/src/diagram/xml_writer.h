#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spaltwerk::formats {

// An XML document written into memory, indented by one blank a level. Every text passes
// xmlText and is escaped, so that any bytes give a well-formed document. (A library writer
// would do the same at the price of loading an XML library, and with it ICU, at every start of
// the program, whatever its format.)
class XmlWriter {
  public:
    XmlWriter();

    void start(const char* element);
    void attribute(const char* name, std::string_view value);
    void attribute(const char* name, double value);
    void text(std::string_view value);
    void end();
    // Closes every open element and hands out the document.
    std::string finish();

  private:
    void closeStartTag();
    void newLine();

    std::string document_;
    std::vector<const char*> open_;  // the names of the elements not yet ended
    bool startTagOpen_ = false;      // attributes may still follow
    bool textWritten_ = false;       // the current element holds text: no line breaks in it
};

// UTF-8 that XML 1.0 can hold: each byte that starts no well-formed UTF-8 sequence, and each
// character XML forbids (most control characters), becomes U+FFFD.
std::string xmlText(std::string_view bytes);

// A coordinate for an attribute, rounded to hundredths, in the shortest form.
std::string coordinate(double value);

}  // namespace spaltwerk::formats
