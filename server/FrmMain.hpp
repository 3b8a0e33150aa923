#pragma once

// The status screen of the desktop program in a terminal: the log, the server options, start
// and stop, the database string, the service registration and the log's own actions.
class TfrmMain {
public:
    // True when stdin and stdout are terminals and TERM names a terminal curses can drive.
    static bool CanRun();
    // Shows the screen (the server has been built, not started: the screen starts it at
    // once) until the operator quits or a stop signal arrives; the server is stopped then.
    // The result is the exit code.
    static int Run();
};
