/*
 * Holds the interface texts in one constant table and composes the window title and the separator
 * from fixed parts. The table is meant to be walked row by row: each row names an element, and
 * captionText picks the column for the wanted set. A new translatable element therefore needs a
 * row here and an object of exactly that name.
 */
#include "captions.h"

#include <array>

#include <spaltwerk/version.h>
#include "qt_text.h"

namespace spaltwerk::app {

namespace {

// The array's size must follow the rows: a larger number would leave null pointers in the last
// entries, a smaller one does not compile.
constexpr std::array<Caption, 25> kCaptions = {{
    {"Datei1", "Datei", "Datei", "File"},
    {"Drucken1", "Drucken", "Drucken", "Print"},
    {"Beenden1", "Beenden", "Beenden", "End"},
    {"Bearbeiten1", "Bearbeiten", "Bearbeiten", "Edit"},
    {"Berechnen1", "Berechnen", "Berechnen", "Compute"},
    {"Aendern1", "Ändern", "Ändern", "Change"},
    {"Zuruecksetzen1", "Zurücksetzen", "Zurücksetzen", "Reset"},
    {"Sprache1", "Sprache", "Sprache", "Language"},
    {"Deutsch1", "Deutsch", "Deutsch", "German"},
    {"Englisch1", "Englisch", "Englisch", "English"},
    {"Info1", "Hilfe", "Hilfe", "Help"},
    {"Hilfe1", "Hilfe", "Hilfe", "Help"},
    {"Eingabe1", "Eingabe", "Eingabe", "Input"},
    {"Teilmenge1", "Teilgröße", "Teilgröße", "Subset"},
    {"Anzahl1", "Anzahl", "Anzahl", "Count"},
    {"Teilmenge2", "Teilgröße", "Teilgröße", "Subset"},
    {"Anzahl2", "Anzahl", "Anzahl", "Count"},
    {"Groesse1", "Größe des Ganzen", "Größe des Ganzen", "The whole extent"},
    {"Verlust1", "Verlust je Teilung", "Verlust je Teilung", "Encore per subset"},
    {"Ausgabe1", "Ausgabe", "Ausgabe", "Output"},
    {"Change", "Ändern:", "Ändern", "Change"},
    {"Berechnen", "Berechnen:", "Berechnen", "Compute"},
    {"Neustart", "Zurücksetzen:", "Zurücksetzen", "Reset"},
    {"Ende", "Ende:", "Ende", "End"},
    {"Textzeile", "Text für Ausdruck", "Text fur Ausdruck", "Text for printing"},
}};

QString spaces(int count) {
    return QString(count, QLatin1Char(' '));
}

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const Caption> languageCaptions() {
    return kCaptions;
}

QString captionText(const Caption& caption, CaptionSet set) {
    switch (set) {
        case CaptionSet::Design:
            return QString::fromUtf8(caption.design);
        case CaptionSet::German:
            return QString::fromUtf8(caption.german);
        case CaptionSet::English:
            // English leaves the switch for the return below, which also ends the function for a
            // value outside the enumeration.
            break;
    }
    return QString::fromUtf8(caption.english);
}

QString mainWindowTitle(CaptionSet set) {
    const QString name = QString::fromLatin1(kApplicationTitle);
    const QString version = toQString(kVersionCaption);
    if (set == CaptionSet::English) {
        return name + spaces(40) +
               QStringLiteral("Calculation from subset to utilization of capacity") + spaces(25) +
               version + spaces(1);
    }
    // The German menu item adds one blank to the end of the design's title.
    const int trailingBlanks = set == CaptionSet::German ? 2 : 1;
    return name + spaces(60) + QStringLiteral("Zerlege jede Latte") + spaces(46) + version +
           spaces(trailingBlanks);
}

QString separatorCaption() {
    // form_layout.cpp gives this label a fixed width of 561 pixels, which is 3 for each of the 187
    // hyphens; the label does not grow when the count does.
    return QString(187, QLatin1Char('-'));
}

}  // namespace spaltwerk::app
