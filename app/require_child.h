#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace spaltwerk::app {

// The child of `parent` of type T named `name`. The window finds its widgets by the names of
// its own tables, so a missing one is a fault in those tables: it fails here, naming the
// widget, rather than as a null pointer later.
template <typename T>
T* requireChild(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        throw std::logic_error(std::string(parent.metaObject()->className()) + " has no " +
                               T::staticMetaObject.className() + " named \"" + name.toStdString() +
                               "\"");
    }
    return child;
}

}  // namespace spaltwerk::app
