/*
 * Turns one layout record into a live widget and later writes captions into the element it is
 * given. buildComponent picks a creator by kind, then applies name, font and geometry in that
 * order. Labels without a design width carry a dynamic property, which setCaption checks through
 * fitLabel to resize them whenever it changes their text. The widgets belong to the parent passed
 * in.
 */
#include "form_builder.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

#include "fonts.h"

namespace spaltwerk::app {

namespace {

// Labels whose design gives no size fit their caption, as auto-sized labels do.
constexpr char kFitsCaption[] = "fitsCaption";

QFont fontOf(FontRole role) {
    switch (role) {
        case FontRole::Label:
            return labelFont();
        case FontRole::Field:
            return fieldFont();
        case FontRole::Window:
            break;
    }
    return windowFont();
}

// The caption sits in the frame's top line, where the design's positions expect it; Qt's own
// style puts it above the frame, into the row of the first fields.
QWidget* createGroupBox(QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 2px groove palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0px 2px; }"));
    return group;
}

QWidget* createLabel(const ComponentLayout& layout, QWidget* parent) {
    auto* label = new QLabel(layout.fixedCaption, parent);
    label->setTextFormat(Qt::PlainText);
    // Only a width of 0 asks for fitting: the separator, 561 wide and 0 high, keeps its width and
    // merely gets its height from the size hint.
    label->setProperty(kFitsCaption, layout.geometry.width() == 0);
    return label;
}

QWidget* createEditField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    // QLineEdit stops at 32767 characters unless told otherwise; this lifts the limit.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QWidget* createButton(const ComponentLayout& layout, QWidget* parent) {
    auto* button = new QPushButton(parent);
    // No button is the window's default: Enter starts no command.
    button->setAutoDefault(false);
    if (layout.kind == ComponentKind::PushButton) {
        button->setCursor(Qt::PointingHandCursor);
    }
    return button;
}

// Read-only for the user, yet selectable and copyable: a plan is often pasted elsewhere.
QWidget* createMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would drop the
    // selection by keyboard.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    memo->setFocusPolicy(Qt::StrongFocus);
    return memo;
}

QWidget* createWidget(const ComponentLayout& layout, QWidget* parent) {
    switch (layout.kind) {
        case ComponentKind::GroupBox:
            return createGroupBox(parent);
        case ComponentKind::Label:
            return createLabel(layout, parent);
        case ComponentKind::EditField:
            return createEditField(parent);
        case ComponentKind::PushButton:
        case ComponentKind::BitmapButton:
            return createButton(layout, parent);
        case ComponentKind::Memo:
            break;
    }
    return createMemo(parent);
}

void fitLabel(QLabel* label) {
    if (label->property(kFitsCaption).toBool()) {
        label->adjustSize();
    }
}

}  // namespace

QWidget* buildComponent(const ComponentLayout& layout, QWidget* parent) {
    QWidget* widget = createWidget(layout, parent);
    widget->setObjectName(layout.name);
    widget->setFont(fontOf(layout.font));
    QRect geometry = layout.geometry;
    if (geometry.height() == 0) {
        // The hint depends on the font, so the font has to be set first.
        geometry.setHeight(widget->sizeHint().height());
    }
    widget->setGeometry(geometry);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label whose caption comes from the language table is still empty here and gets no
        // useful size yet; setCaption fits it again once the text is known.
        fitLabel(label);
    }
    return widget;
}

// The first matching type wins, and an element of another type, or a null pointer, is left alone
// without an error. Setting a label's text does not resize a widget that no layout manages, hence
// the refit at the end.
void setCaption(QObject* element, const QString& caption) {
    if (auto* menu = qobject_cast<QMenu*>(element)) {
        menu->setTitle(caption);
    } else if (auto* item = qobject_cast<QAction*>(element)) {
        item->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(element)) {
        group->setTitle(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(element)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(element)) {
        label->setText(caption);
        fitLabel(label);
    }
}

}  // namespace spaltwerk::app
