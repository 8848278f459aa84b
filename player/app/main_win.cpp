// The program's entry: builds the windows, runs the start-up form's load and
// then the message loop until the player quits.
#include <windows.h>
#include <ole2.h>

#include "player/mainwindow/main_window_win.h"
#include "player/options/options_window_win.h"
#include "player/playback/player_host_win.h"
#include "player/playback/quit_win.h"
#include "player/playlist/playlist_window_win.h"
#include "player/startup/command_line.h"
#include "player/startup/demarrage_win.h"
#include "player/startup/instance_handoff_win.h"
#include "player/core/player_state.h"
#include "player/app/player_windows_win.h"
#include "player/startup/splash_win.h"
#include "player/core/trace.h"
#include "player/app/trace_file_win.h"
#include "player/ui/application_window_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"
#include "player/video/video_window_win.h"
#include "player/video/volume_display_win.h"

using namespace tivolane;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    StartTraceFromEnvironment();
    const std::string commandLine = ArgumentsOfCommandLine(ui::Narrow(GetCommandLineW()));
    TraceEvent("instance start", commandLine);
    // OLE, not COM alone: the main window is a target of file drags.
    const HRESULT com = OleInitialize(nullptr);

    // The indicator outlives the application window, so a later launch never
    // sees the indicator without the window while this instance still runs.
    InstanceIndicator indicator;
    ui::ApplicationWindow application(ui::Widen(kApplicationName));

    FrmSplash splash;
    Form1 form1;
    Form2 form2;
    Form3 form3;
    Form4 form4;
    Form5 form5;
    Demarrage demarrage(application, indicator, commandLine);
    PlayerHost host(Player());
    SetHost(&host);
    form3.onEntrySelected = [&host](int index) { host.Playlist().SelectEntry(index); };
    form3.onEntryDoubleClicked = [&host](int index) { host.Playlist().PlayEntry(index); };
    Windows() = PlayerWindows{.demarrage = &demarrage,
                              .splash = &splash,
                              .form1 = &form1,
                              .form2 = &form2,
                              .form3 = &form3,
                              .form4 = &form4,
                              .form5 = &form5};
    application.onActivated = [&form2] {
        if (!form2.IsLoaded()) return;
        if (IsIconic(form2.Hwnd())) ShowWindow(form2.Hwnd(), SW_RESTORE);
        SetForegroundWindow(form2.Hwnd());
    };
    application.onCloseRequest = [&form2] {
        if (form2.IsLoaded()) PostMessageW(form2.Hwnd(), WM_CLOSE, 0, 0);
    };

    demarrage.Load();
    int exitCode = 0;
    if (demarrage.HandedOver()) {
        TraceEvent("handed over");
    } else {
        exitCode = ui::RunMessageLoop();
    }
    UnloadPlayerWindows();
    Windows() = PlayerWindows{};
    SetHost(nullptr);
    if (SUCCEEDED(com)) OleUninitialize();
    TraceEvent("instance end");
    return exitCode;
}
