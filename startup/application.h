// The application object: starts the process (command line, display, runtime
// directory, zoom, language, toolkit) and hands over to InitInstance, which
// runs the program's first dialog.
#pragma once

namespace startup {

struct WorksheetOrder;

class Application {
public:
    virtual ~Application() = default;

    // Reads the command line (command_line.h; --help, --version and wrong
    // options end here, 2 for a wrong one), checks for a graphical desktop, sets
    // up the toolkit (with a runtime directory of its own where the session
    // gives none, at the zoom asked for) and runs InitInstance. Returns the
    // process exit code: that of the event loop when InitInstance returned
    // true, 0 when it returned false. A failure to start ends the process with
    // 1 and one German line on what failed, Qt's own lines after it (only the
    // line when no display could be opened).
    int Run(int argc, char** argv);

protected:
    // Writes the worksheet that the command line asked for, with no window,
    // and returns the process's exit code; what it says goes to the standard
    // output and error.
    // Without one of its own: 1, and nothing written.
    virtual int WriteWorksheet(const WorksheetOrder& order);

    // Runs the program, typically its main dialog. True: go on in the event
    // loop until the program quits; false: the program has run to its end.
    virtual bool InitInstance() = 0;
};

} // namespace startup
