#pragma once

#include <QString>

namespace spaltwerk::app {

// Where the system keeps Qt's own translations.
QString systemQtTranslations();

// Lets Qt's own texts (the fields' context menus, the buttons of its boxes) follow the interface
// language: German from Qt's translation in translationsFolder, English as Qt is built.
// Returns false when the German translation cannot be loaded; Qt then stays English, which is
// all that a system without Qt's translations can offer.
bool followInterfaceLanguage(bool english,
                             const QString& translationsFolder = systemQtTranslations());

}  // namespace spaltwerk::app
