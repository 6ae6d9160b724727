// spaltwerk: the start-up of the window program.

#include <iostream>

#include "Unit4.h"
#include "application.h"
#include "command_line.h"
#include "test1fm.h"

int main(int argc, char* argv[]) {
    using namespace spaltwerk::app;

    // --help and --version are answered without a window, and without a display.
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv, std::cout)) {
        return *exitCode;
    }

    // Initialised and titled "spaltwerk".
    Application application(argc, argv);

    // The first window is the main window; its creation runs the reset.
    TForm1 Form1;

    // The help dialog, hidden until the help item is chosen; a child of the main window, so
    // that closing the main window ends the program even while the dialog is open.
    auto* HilfeBox = new THilfeBox(&Form1);
    Form1.setHilfeBox(HilfeBox);

    Form1.show();
    return application.exec();
}
