#include "application.h"

#include <exception>

#include "captions.h"
#include "fonts.h"
#include "message_box.h"

namespace spaltwerk::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    standInForDesignFace();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
    return true;
}

}  // namespace spaltwerk::app
