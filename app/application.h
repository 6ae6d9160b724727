#pragma once

#include <QApplication>

namespace spaltwerk::app {

// The application object: titled "spaltwerk" and showing the program's icon, it asks for the
// window's fonts by name and shows any error that escapes a command in the error box, after
// which the window goes on.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace spaltwerk::app
