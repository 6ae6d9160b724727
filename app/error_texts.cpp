#include "error_texts.h"

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/print/print_error.h>
#include "qt_text.h"

namespace spaltwerk::app {

namespace {

// The window's own error texts, in both languages; %1 is the field's text.
struct ErrorText {
    const char* german;
    const char* english;
};
constexpr ErrorText kNotAWholeNumber{"'%1' ist keine gültige ganze Zahl.",
                                     "'%1' is not a valid whole number."};

QString worded(const ErrorText& text, bool english) {
    return QString::fromUtf8(english ? text.english : text.german);
}

}  // namespace

QString errorBoxText(const std::exception& error, bool english) {
    if (const auto* conversion = dynamic_cast<const engine::ConversionError*>(&error)) {
        return worded(kNotAWholeNumber, english).arg(toQString(conversion->text()));
    }
    if (const auto* printing = dynamic_cast<const print::PrintError*>(&error)) {
        return toQString(printing->text(english));
    }
    return QString::fromUtf8(error.what());
}

}  // namespace spaltwerk::app
