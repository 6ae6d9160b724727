/*
 * Registers replacements for the design face, tried in the order given, and builds the fonts that
 * name it; register them before text is measured.
 */
#include "fonts.h"

#include <QStringList>

namespace spaltwerk::app {

void standInForDesignFace() {
    QFont::insertSubstitutions(
        QString::fromLatin1(kDesignFace),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
}

QFont windowFont() {
    return QFont(QString::fromLatin1(kDesignFace), 8);
}

QFont labelFont() {
    return QFont(QString::fromLatin1(kDesignFace), 10, QFont::Bold);
}

QFont fieldFont() {
    return QFont(QString::fromLatin1(kDesignFace), 10);
}

}  // namespace spaltwerk::app
