#pragma once

#include <QString>
#include <span>

namespace spaltwerk::app {

// The name of the program: the application's title, the caption of its error boxes.
inline constexpr char kApplicationTitle[] = "spaltwerk";

// Which captions the window shows: those of its design (at start) or those that the German or
// the English menu item sets. The design differs from German in a few colons, an umlaut and a
// blank of the title.
enum class CaptionSet { Design, German, English };

// One element whose caption the language switch rewrites.
struct Caption {
    const char* element;  // objectName of the menu, item, group box, label or button
    const char* design;   // UTF-8, exactly as it reads
    const char* german;
    const char* english;
};

// The captions that the language switch rewrites, in the order in which it sets them.
std::span<const Caption> languageCaptions();

QString captionText(const Caption& caption, CaptionSet set);
QString mainWindowTitle(CaptionSet set);

// The caption of the separator label between the two blocks of the grid, in every language.
QString separatorCaption();

}  // namespace spaltwerk::app
