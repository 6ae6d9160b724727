#pragma once

#include <QFont>

namespace spaltwerk::app {

// The face that the windows ask for. Linux has no such font, so a clear sans-serif stands in,
// a condensed one first because the texts were laid out for a narrow face.
inline constexpr char kDesignFace[] = "MS Sans Serif";
void standInForDesignFace();

QFont windowFont();  // the face at 8 pt: the windows' own font
QFont labelFont();   // bold 10 pt: the labels of the input group
QFont fieldFont();   // 10 pt: the numeric fields

}  // namespace spaltwerk::app
