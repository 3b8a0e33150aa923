#pragma once

// The status screen of the desktop program in a terminal.
class TfrmMain {
public:
    // True when the desktop program runs in a terminal that can show the screen.
    static bool CanRun();
    // Shows the screen until the operator closes it; the result is the exit code.
    static int Run();
};
