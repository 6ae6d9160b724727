#include "numeric_key_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace spaltwerk::app {

namespace {

bool isNumberCharacter(QChar c) {
    return c == QLatin1Char('\b') || c == QLatin1Char('.') ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool takesText(const QString& text) {
    return std::all_of(text.begin(), text.end(), isNumberCharacter);
}

// X11 hands Delete the character U+007F, and Tab, Backtab and Enter their control characters;
// Delete and the focus keys are no typed characters here, Enter is one that is dropped.
bool isKeyWithoutCharacter(int key) {
    return key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool dropsKeyPress(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return true;
    }
    return !isKeyWithoutCharacter(event.key()) && !takesText(event.text());
}

}  // namespace

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return dropsKeyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            // Characters composed by an input method are typed too.
            return !takesText(static_cast<QInputMethodEvent*>(event)->commitString());
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace spaltwerk::app
