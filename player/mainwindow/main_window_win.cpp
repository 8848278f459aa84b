#include "player/mainwindow/main_window_win.h"

#include <algorithm>
#include <cwchar>

#include "player/playback/quit_win.h"
#include "player/startup/player_state.h"
#include "player/startup/settings_win.h"
#include "player/startup/trace.h"
#include "player/startup/version.h"
#include "player/ui/handles_win.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {
namespace {

// The built-in skin's size, in pixels.
constexpr int kSkinWidth = 371;
constexpr int kSkinHeight = 102;

// TIVOLANE_LOAD_PAUSE_MS (at most a minute) stretches the main window's load,
// letting events run meanwhile, so that what happens during loading can be
// tried by hand or by a test. Unset, it costs nothing.
void PauseForLoadTesting() {
    wchar_t text[16] = {};
    if (GetEnvironmentVariableW(L"TIVOLANE_LOAD_PAUSE_MS", text, 16) == 0) return;
    const DWORD pause = std::min<DWORD>(wcstoul(text, nullptr, 10), 60000);
    const ULONGLONG end = GetTickCount64() + pause;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        ui::LetPendingEventsRun();
    }
}

}  // namespace

Form2::Form2()
    : Form(ui::FormDesign{.caption = L"Tivolane2010",
                          .widthTwips = kSkinWidth * 15,
                          .heightTwips = kSkinHeight * 15,
                          .border = ui::Border::None,
                          .background = 0x00606060}) {}

void Form2::OnLoad() {
    PlayerState& state = Player();
    state.InfoText = VersionText();
    options_ = LoadOptions(state, PlayerSettingsStore(), PlayerShellFolders(), PlayerTimeFormat());
    TraceEvent("settings loaded", DescribeOptions(state));
    // Centred across the screen, in its upper part, clear of the splash.
    SetWindowPos(Hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - kSkinWidth) / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 8, kSkinWidth, kSkinHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ui::LetPendingEventsRun();
    PauseForLoadTesting();
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    TraceEvent("window loaded", "Form2");
    loadComplete_ = true;
}

void Form2::OnUnload() {
    loadComplete_ = false;
    TraceEvent("window unloaded", "Form2");
}

void Form2::OnCloseRequest() {
    PlayerState& state = Player();
    if (!loadComplete_ || state.Quitting) return;
    state.Quitting = true;
    QuitPlayer();
}

bool Form2::OnMessage(UINT message, WPARAM, LPARAM, LRESULT* result) {
    if (message != WM_PAINT) return false;
    // Until the skin paints it, the window shows its caption.
    ui::PaintScope paint(Hwnd());
    RECT client;
    GetClientRect(Hwnd(), &client);
    SetBkMode(paint.Dc(), TRANSPARENT);
    SetTextColor(paint.Dc(), 0x00E0E0E0);
    DrawTextW(paint.Dc(), L"Tivolane2010", -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    *result = 0;
    return true;
}

}  // namespace tivolane
