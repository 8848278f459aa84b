#include "player/mainwindow/main_window_win.h"

#include <algorithm>
#include <cwchar>

#include "player/options/texts.h"
#include "player/playback/player_host_win.h"
#include "player/playback/quit_win.h"
#include "player/playback/time_format.h"
#include "player/playlist/random_draws.h"
#include "player/startup/player_state.h"
#include "player/startup/settings_win.h"
#include "player/startup/trace.h"
#include "player/startup/version.h"
#include "player/ui/handles_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

constexpr UINT kEndOfFailedFile = WM_APP + 1;
constexpr const char* kMakerAddress = "tivolane.example";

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
    // Engine and display defaults.
    state.PlaybackRate = 1;
    state.FullScreenMonitor = 1;
    state.VideoWindowLeft = state.VideoWindowTop = 0;
    state.Quitting = false;
    state.FullScreen = false;
    state.Playing = true;
    state.Paused = true;
    state.AudioOnly = true;
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    state.SystemDir = ui::Narrow(system);
    state.FrameRate = 25;
    state.KeepAspect = true;
    state.InfoText = "~~ " + std::string(kMakerAddress) + " ~~.Tivolane. " + " " + VersionText();
    state.MediaActive = false;
    DiscardOneRandomDraw();  // the first draw of the run is not used
    state.Volume = 128;
    timer2_ = std::make_unique<ui::WindowTimer>(*this, 25, [] { Host().Tick(); });
    timer1_ = std::make_unique<ui::WindowTimer>(
        *this, 1000, [] { Host().RampTick(); }, false);
    // Settings, then the texts in the chosen language.
    options_ = LoadOptions(state, PlayerSettingsStore(), PlayerShellFolders(), PlayerTimeFormat());
    TraceEvent("settings loaded", DescribeOptions(state));
    FillTexts(PlayerTexts(), state.Language);
    // Centred across the screen, in its upper part, clear of the splash.
    SetWindowPos(Hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - kSkinWidth) / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 8, kSkinWidth, kSkinHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    displays_ = std::make_unique<MainDisplays>(*this);
    displays_->onWakeUp = [] { Host().WakeUp(); };
    ui::LetPendingEventsRun();
    PauseForLoadTesting();
    SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    TraceEvent("window loaded", "Form2");
    loadComplete_ = true;
    DrawTitle();
    DrawTimeDisplay(FormatTime(0));
}

void Form2::DrawTitle() {
    if (displays_) displays_->DrawTitle();
}

void Form2::DrawTimeDisplay(const std::string& text) {
    if (displays_) displays_->DrawTimeDisplay(text);
}

void Form2::SetRampTimer(bool enabled) {
    if (timer1_) timer1_->SetEnabled(enabled);
}

void Form2::SetMainTimers(bool enabled) {
    if (timer2_) timer2_->SetEnabled(enabled);
    SetTitleTimer(enabled);
}

void Form2::SetTitleTimer(bool enabled) {
    if (displays_) displays_->Timer4().SetEnabled(enabled);
}

void Form2::PostEndOfFailedFile() {
    if (IsLoaded()) PostMessageW(Hwnd(), kEndOfFailedFile, 0, 0);
}

void Form2::OnUnload() {
    loadComplete_ = false;
    displays_.reset();
    timer1_.reset();
    timer2_.reset();
    Host().Engine().Release();
}

void Form2::OnCloseRequest() {
    PlayerState& state = Player();
    if (!loadComplete_ || state.Quitting) return;
    state.Quitting = true;
    QuitPlayer();
}

bool Form2::OnMessage(UINT message, WPARAM, LPARAM, LRESULT* result) {
    if (message == kEndOfFailedFile) {
        Host().EndOfFile();
        *result = 0;
        return true;
    }
    if (message != WM_PAINT) return false;
    // Until the skin paints it, the window shows its caption below the displays.
    ui::PaintScope paint(Hwnd());
    RECT client;
    GetClientRect(Hwnd(), &client);
    client.top = client.bottom / 2;
    SetBkMode(paint.Dc(), TRANSPARENT);
    SetTextColor(paint.Dc(), 0x00E0E0E0);
    DrawTextW(paint.Dc(), L"Tivolane2010", -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    *result = 0;
    return true;
}

}  // namespace tivolane
