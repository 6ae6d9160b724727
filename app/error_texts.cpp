/*
 * Picks the wording for an exception by its dynamic type: two known types supply text in the
 * chosen language, and the rest, CommandError included, fall through to what(), which is read as
 * UTF-8.
 */
#include "error_texts.h"

#include <spaltwerk/engine/job_fields.h>
#include <spaltwerk/engine/messages.h>
#include <spaltwerk/print/print_error.h>
#include "qt_text.h"

namespace spaltwerk::app {

QString errorBoxText(const std::exception& error, bool english) {
    if (const auto* conversion = dynamic_cast<const engine::ConversionError*>(&error)) {
        return toQString(engine::conversionMessage(conversion->text(), english));
    }
    if (const auto* printing = dynamic_cast<const print::PrintError*>(&error)) {
        return toQString(printing->text(english));
    }
    return QString::fromUtf8(error.what());
}

}  // namespace spaltwerk::app
