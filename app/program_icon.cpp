#include "program_icon.h"

#include <QDirIterator>

namespace spaltwerk::app {

QIcon programIcon() {
    QIcon icon;
    // The build compiles one PNG per size under :/icons/<size>/apps/.
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    return icon;
}

}  // namespace spaltwerk::app
