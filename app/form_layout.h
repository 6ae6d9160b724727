#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace spaltwerk::app {

enum class ComponentKind { GroupBox, Label, EditField, PushButton, BitmapButton, Memo };
enum class FontRole { Window, Label, Field };

// One component of the main window. Captions that the language switch rewrites come from the
// caption tables; the separator label's fixed caption is the only one given here.
struct ComponentLayout {
    QString name;
    ComponentKind kind;
    QString parent;  // empty: the window's client area
    QRect geometry;  // relative to the parent; an empty size lets a label fit its caption
    FontRole font = FontRole::Window;
    QString label = {};  // entry fields: the label that names the field for screen readers
    int number = 0;      // grid fields: the field's number, which follows the label's name
    bool keyFiltered = false;
    QString fixedCaption = {};
};

inline constexpr int kClientWidth = 782;
inline constexpr int kClientHeight = 581;

// Every component of the main window, parents before their children and the focusable ones in
// the window's tab order.
std::vector<ComponentLayout> form1Components();

}  // namespace spaltwerk::app
