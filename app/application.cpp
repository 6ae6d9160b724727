#include "application.h"

#include <exception>

#include "captions.h"
#include "fonts.h"
#include "message_box.h"
#include "program_icon.h"

namespace spaltwerk::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    // Every window shows the program's icon, and desktops match it with the menu entry.
    setWindowIcon(programIcon());
    setDesktopFileName(QStringLiteral(SPALTWERK_APP_ID));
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
