#pragma once

#include <functional>

namespace spaltwerk::app {

// Runs a command of a window at once, delivered as an event. Qt does not support exceptions
// thrown through a signal emission, but its event delivery hands them on to the application
// object's notify(); so buttons and menu items run their commands through here, and an error
// that escapes a command reaches the error box.
void runCommand(const std::function<void()>& command);

}  // namespace spaltwerk::app
