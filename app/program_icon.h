#pragma once

#include <QIcon>

namespace spaltwerk::app {

// The program's icon in every size rendered from its drawing, so that title bars, task bars
// and switchers each find a sharp one.
QIcon programIcon();

}  // namespace spaltwerk::app
