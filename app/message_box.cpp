/*
 * Sends each box through one replaceable presenter, which starts as the modal QMessageBox.
 */
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace spaltwerk::app {

namespace {

void showModalBox(BoxKind kind, const QString& text) {
    QMessageBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// Created on first use and returned by reference, so that setBoxPresenter can swap it in place.
BoxPresenter& presenter() {
    static BoxPresenter current = showModalBox;
    return current;
}

}  // namespace

void showMessage(const QString& text) {
    presenter()(BoxKind::Message, text);
}

void showErrorBox(const QString& text) {
    presenter()(BoxKind::Error, text);
}

// The replacement must hold a callable, since calling an empty std::function throws
// std::bad_function_call.
BoxPresenter setBoxPresenter(BoxPresenter replacement) {
    return std::exchange(presenter(), std::move(replacement));
}

}  // namespace spaltwerk::app
