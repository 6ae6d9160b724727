/*
 * Describes the main window as data: one record for each component, with its parent's name, pixel
 * geometry and font. Small helpers fill in what similar components share, and the grid fields are
 * generated from the engine's list of numbers. The order of the records carries meaning for
 * parents and for the tab order, so a new one goes in at its proper place and not simply at the
 * end.
 */
#include "form_layout.h"

#include <spaltwerk/engine/job_fields.h>
#include "captions.h"
#include "qt_text.h"

namespace spaltwerk::app {

namespace {

constexpr int kFieldWidth = 49;
constexpr int kFieldHeight = 24;
constexpr int kFirstColumnLeft = 136;
// A field is 49 wide, so a step of 64 leaves a gap of 15; the ninth column starts at 136 + 8 * 64
// = 648 and ends at 697.
constexpr int kColumnStep = 64;
// The output group ends at 264 + 265 = 529, so the buttons start 15 below it and end at 569,
// inside the client height of 581.
constexpr int kButtonTop = 544;

ComponentLayout label(const char* name, int left, int top, FontRole font) {
    // The size of 0 by 0 makes the builder fit the label to its caption.
    return {name, ComponentKind::Label, "Eingabe1", QRect(left, top, 0, 0), font};
}

ComponentLayout numericField(QString name, int left, int top, QString rowLabel, int number,
                             bool keyFiltered) {
    return {std::move(name), ComponentKind::EditField,
            "Eingabe1",      QRect(left, top, kFieldWidth, kFieldHeight),
            FontRole::Field, std::move(rowLabel),
            number,          keyFiltered};
}

ComponentLayout button(const char* name, ComponentKind kind, int left) {
    return {name, kind, QString(), QRect(left, kButtonTop, 75, 25)};
}

// The grid column by column: the size field of each number above its count field, the upper
// block (1..9) at tops 56 and 88, the lower (11..19) at 128 and 160.
void addGrid(std::vector<ComponentLayout>& components) {
    for (std::size_t column = 0; column < engine::kGridNumbers.size(); ++column) {
        const int number = engine::kGridNumbers[column];
        const bool upper = number < 10;
        // The remainder starts the lower block at the left again: with nine upper numbers first,
        // 11 has index 9, and 9 % 9 = 0 puts it at 136, below number 1.
        const int left = kFirstColumnLeft + kColumnStep * int(column % 9);
        components.push_back(numericField(toQString(engine::sizeFieldName(number)), left,
                                          upper ? 56 : 128, upper ? "Teilmenge1" : "Teilmenge2",
                                          number, true));
        components.push_back(numericField(toQString(engine::countFieldName(number)), left,
                                          upper ? 88 : 160, upper ? "Anzahl1" : "Anzahl2", number,
                                          true));
    }
}

}  // namespace

std::vector<ComponentLayout> form1Components() {
    std::vector<ComponentLayout> components = {
        {"Eingabe1", ComponentKind::GroupBox, QString(), QRect(24, 32, 721, 225)},
        {"Ausgabe1", ComponentKind::GroupBox, QString(), QRect(24, 264, 721, 265)},
        label("Groesse1", 8, 24, FontRole::Label),
        label("Verlust1", 392, 24, FontRole::Label),
        label("Teilmenge1", 8, 64, FontRole::Label),
        label("Anzahl1", 8, 96, FontRole::Label),
        label("Teilmenge2", 8, 136, FontRole::Label),
        label("Anzahl2", 8, 168, FontRole::Label),
        label("Textzeile", 8, 200, FontRole::Window),
        {"Strich", ComponentKind::Label, "Eingabe1", QRect(136, 112, 561, 0), FontRole::Window,
         QString(), 0, false, separatorCaption()},
        numericField(toQString(engine::kWholeSizeField), 200, 16, "Groesse1", 0, true),
        numericField(toQString(engine::kLossPerCutField), 584, 16, "Verlust1", 0, false),
    };
    // Added at this point so that Tab reaches the grid after the loss field and before the print
    // text.
    addGrid(components);
    components.push_back({toQString(engine::kPrintTextField), ComponentKind::EditField, "Eingabe1",
                          QRect(136, 192, 561, 21), FontRole::Window, "Textzeile"});
    components.push_back(
        {"Memo1", ComponentKind::Memo, "Ausgabe1", QRect(8, 16, 689, 241), FontRole::Window});
    components.push_back(button("Change", ComponentKind::BitmapButton, 280));
    components.push_back(button("Berechnen", ComponentKind::PushButton, 384));
    components.push_back(button("Neustart", ComponentKind::PushButton, 488));
    components.push_back(button("Ende", ComponentKind::PushButton, 648));
    return components;
}

}  // namespace spaltwerk::app
