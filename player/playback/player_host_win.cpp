/*
 * Carries out the callbacks that the transport, main tick, playlist and alarm make of their host.
 * Most of them trace the event and forward it to the main window's form2, and each call skips the
 * forward when that window is not loaded. The one host lives in g_host: SetHost must run before
 * Host(), which dereferences it unchecked. The constructor hands engine_ to transport_, which
 * works because engine_ is declared earlier and so is built first. The destructor releases the
 * engine's graph.
 */
#include "player/playback/player_host_win.h"

#include <windows.h>
#include <shellapi.h>

#include "player/mainwindow/main_window_win.h"
#include "player/options/texts.h"
#include "player/playback/quit_win.h"
#include "player/playback/time_format.h"
#include "player/app/player_windows_win.h"
#include "player/core/trace.h"

namespace tivolane {
namespace {

PlayerHost* g_host = nullptr;

}  // namespace

PlayerHost& Host() { return *g_host; }
void SetHost(PlayerHost* host) { g_host = host; }

PlayerHost::PlayerHost(PlayerState& state)
    : state_(state),
      transport_(state, engine_, *this),
      tick_(state, transport_, *this),
      playlist_(state, *this) {}

PlayerHost::~PlayerHost() { engine_.Release(); }

void PlayerHost::DrawTitle() {
    TraceEvent("title", state_.ui.InfoText);
    if (Windows().form2) Windows().form2->DrawTitle();
}

void PlayerHost::ApplyVolume() {
    transport_.SetVolume(state_.volume.Volume);
    RedrawVolumeGauge();
}

void PlayerHost::SetRampTimer(bool enabled) {
    if (Windows().form2) Windows().form2->SetRampTimer(enabled);
}

void PlayerHost::ShowPauseButton(bool) {
    TraceEvent("transport change", "running");
    if (Windows().form2) Windows().form2->ShowPauseButton();
}

void PlayerHost::ShowPlayButton(bool) {
    TraceEvent("transport change", "paused");
    if (Windows().form2) Windows().form2->ShowPlayButton();
}

// Codes outside 1..255 are no virtual keys and read as not pressed.
bool PlayerHost::KeyPressed(int virtualKey) {
    if (virtualKey <= 0 || virtualKey > 255) return false;
    // Down now, or pressed since the previous query.
    return (GetAsyncKeyState(virtualKey) & 0x8001) != 0;
}

bool PlayerHost::EndOfFile() {
    TraceEvent("end of file", state_.playlist.CurrentEntryName);
    // The trace comes before the playlist moves on, so it names the entry that ended.
    return EndsTheTick(playlist_.NextAfterEndOfFile());
}

void PlayerHost::DrawProgress(double seconds) {
    if (Windows().form2) Windows().form2->DrawProgress(seconds);
}

void PlayerHost::DrawTimeDisplay(double position) {
    if (Windows().form2) Windows().form2->DrawTimeDisplay(FormatTime(position));
}

void PlayerHost::SetCursorAndTitleTimers(bool enabled) {
    if (Windows().form2) Windows().form2->SetTitleTimer(enabled);
}

void PlayerHost::RedrawVolumeGauge() {
    if (Windows().form2) Windows().form2->DrawVolumeGauge(state_.volume.Volume);
}

void PlayerHost::ZoomStep() {}

void PlayerHost::TakeScreenshot(int64_t) {}

void PlayerHost::OpenCaptureFolder() {}

void PlayerHost::ShutdownComputer() {
    // The request goes through the shell; tests see it in the trace and
    // TIVOLANE_NO_SHUTDOWN keeps it from reaching the system.
    if (Windows().form2) Windows().form2->SetMainTimers(false);
    TraceEvent("shutdown requested", "shutdown /s /t 30");
    wchar_t skip[4] = {};
    // The shutdown is launched only when the variable cannot be read. A set value of any length
    // stops it, since a four-unit buffer too small for it still yields a nonzero size.
    if (GetEnvironmentVariableW(L"TIVOLANE_NO_SHUTDOWN", skip, 4) == 0) {
        ShellExecuteW(nullptr, L"open", L"shutdown", L"/s /t 30", nullptr, SW_SHOWMINIMIZED);
    }
    // The player quits at once, and the shutdown command waits 30 seconds.
    QuitPlayer();
}

void PlayerHost::KeepScreenAwake() { state_.ui.ScreenSaverActive = false; }

void PlayerHost::AllowScreenSaver() { state_.ui.ScreenSaverActive = true; }

void PlayerHost::ReleaseWheelHooks() {}

void PlayerHost::EnableMainTimers() {
    if (Windows().form2) Windows().form2->SetMainTimers(true);
}

std::string PlayerHost::LoadingText() { return PlayerTexts().Label(3); }

}  // namespace tivolane
