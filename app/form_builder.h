#pragma once

#include <QString>

#include "form_layout.h"

class QObject;
class QWidget;

namespace spaltwerk::app {

// Creates the widget of one component, named, placed, with its font and its fixed behaviour;
// captions are set afterwards.
QWidget* buildComponent(const ComponentLayout& layout, QWidget* parent);

// Sets the caption of a menu, menu item, group box, button or label; a label that fits its
// caption is resized to the new one.
void setCaption(QObject* element, const QString& caption);

}  // namespace spaltwerk::app
