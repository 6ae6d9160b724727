#pragma once

#include <QString>
#include <functional>

namespace spaltwerk::app {

enum class BoxKind {
    Message,  // the simple message box: a refused job
    Error,    // the application's error box: an error that escaped a command
};

// Shows a modal box titled with the application's name, with the text and an OK button, and
// returns when it has been answered.
using BoxPresenter = std::function<void(BoxKind kind, const QString& text)>;

void showMessage(const QString& text);
void showErrorBox(const QString& text);

// Puts another presenter in place of the modal boxes, so that a test records the boxes instead
// of waiting for a click; returns the one it replaces.
BoxPresenter setBoxPresenter(BoxPresenter presenter);

}  // namespace spaltwerk::app
