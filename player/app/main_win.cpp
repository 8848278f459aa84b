// The program's entry: starts the trace and OLE, makes the instance
// indicator, the application window and the player's owner, and runs it.
#include <windows.h>
#include <ole2.h>

#include "player/app/player_app_win.h"
#include "player/app/trace_file_win.h"
#include "player/core/trace.h"
#include "player/startup/command_line.h"
#include "player/startup/command_line_win.h"
#include "player/startup/instance_handoff_win.h"
#include "player/ui/application_window_win.h"
#include "player/ui/call_answering_win.h"
#include "player/ui/text_win.h"

using namespace tivolane;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    StartTraceFromEnvironment();
    const std::string arguments = ArgumentsOfCommandLine(ui::Narrow(GetCommandLineW()));
    TraceEvent("instance start", arguments);
    // Handed over or queued, the line names the same files as here.
    const std::string commandLine = WithFullPathNames(arguments);
    // OLE, not COM alone: the main window is a target of file drags.
    const HRESULT com = OleInitialize(nullptr);
    int exitCode = 0;
    {
        // The indicator outlives the application window, so a later launch
        // never sees the indicator without the window while this instance runs.
        InstanceIndicator indicator;
        ui::ApplicationWindow application(ui::Widen(kApplicationName));
        PlayerApp player(application, indicator, commandLine);
        application.onActivated = [&player] { player.Activated(); };
        application.onCloseRequest = [&player] { player.CloseRequested(); };
        exitCode = player.Run();
    }
    if (SUCCEEDED(com)) OleUninitialize();
    TraceEvent("instance end");
    if (ui::CallsLeftBehind()) TerminateProcess(GetCurrentProcess(), exitCode);
    return exitCode;
}
