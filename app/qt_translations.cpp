#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace spaltwerk::app {

namespace {

// Qt's German texts: the name of their file, and the name by which the one translator that
// holds them, a child of the application, is found again.
constexpr char kTranslatorName[] = "qtbase_de";

}  // namespace

QString systemQtTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool followInterfaceLanguage(bool english, const QString& translationsFolder) {
    QCoreApplication* application = QCoreApplication::instance();
    // Whatever was installed before goes first, so that translators never pile up.
    if (auto* previous = application->findChild<QTranslator*>(QLatin1String(kTranslatorName),
                                                              Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (english) {
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLatin1String(kTranslatorName), translationsFolder)) {
        return false;
    }
    translator->setObjectName(QLatin1String(kTranslatorName));
    translator->setParent(application);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

}  // namespace spaltwerk::app
