#include "player/video/video_window_win.h"

#include "player/mainwindow/main_window_win.h"
#include "player/options/options_window_win.h"
#include "player/playback/opening.h"
#include "player/playlist/playlist_window_win.h"
#include "player/core/player_state.h"
#include "player/app/player_windows_win.h"
#include "player/startup/splash_win.h"
#include "player/core/trace.h"
#include "player/video/volume_display_win.h"

namespace tivolane {

Form1::Form1()
    : Form(ui::FormDesign{.caption = L"Ecran", .widthTwips = 9600, .heightTwips = 7200}) {}

void Form1::OnLoad() {
    PlayerWindows& windows = Windows();
    const std::string commandLine = commandLine_;
    windows.splash->Show();
    windows.form2->Load();
    windows.form5->Load();
    windows.form4->Load();
    windows.form3->Load();
    windows.wheelWindow = Hwnd();
    TraceEvent("window loaded", "Form1");
    if (!commandLine.empty()) OpenCommandLine(commandLine);
    Player().video.VideoFormReady = true;
}

}  // namespace tivolane

namespace tivolane {

void Form1::ShowWindowed(int width, int height) {
    Load();
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_EXSTYLE)));
    SetWindowPos(Hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowNoActivate();
}

}  // namespace tivolane
