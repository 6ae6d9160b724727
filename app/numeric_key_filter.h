#pragma once

#include <QObject>

namespace spaltwerk::app {

// The key filter of the numeric fields: of the typed characters a field takes only digits, the
// full stop and Backspace, and drops the rest, Enter included. Keys that type no character
// (arrows, Home, End, Delete, Tab) pass, and so does text that arrives without being typed
// (a paste, the program's own texts). One filter serves every field it is installed on.
class NumericKeyFilter : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace spaltwerk::app
