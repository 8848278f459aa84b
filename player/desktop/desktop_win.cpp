#include "player/desktop/desktop_win.h"

#include <windows.h>
#include <shellapi.h>

#include "player/core/trace.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// The screen saver, the display's power-off and its low-power mode: the
// action that reads each switch and the one that sets it.
constexpr std::array<std::pair<UINT, UINT>, 3> kScreenSwitches = {{
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE},
    {SPI_GETPOWEROFFACTIVE, SPI_SETPOWEROFFACTIVE},
    {SPI_GETLOWPOWERACTIVE, SPI_SETLOWPOWERACTIVE},
}};

// Without SPIF_UPDATEINIFILE: the session's setting changes, the user's
// profile does not, so a player that dies leaves nothing behind past the
// session.
// Each switch is read back once set: the read waits for the system's
// answer, so the change has reached it even if the player ends right after
// (under Wine the display server keeps the switch, and a request still
// buffered when the process ends would be lost).
void SetScreenSwitches(const std::array<UINT, 3>& values) {
    for (size_t i = 0; i < kScreenSwitches.size(); ++i) {
        SystemParametersInfoW(kScreenSwitches[i].second, values[i], nullptr, 0);
        BOOL now = FALSE;
        SystemParametersInfoW(kScreenSwitches[i].first, 0, &now, 0);
    }
}

}  // namespace

// The switches are read before they are held, and given back as they
// were: a user who keeps the screen saver off finds it off after playing.
void SystemDesktop::KeepScreenAwake() {
    ui_.ScreenSaverActive = false;
    if (heldSwitches_) return;
    std::array<UINT, 3> before{};
    for (size_t i = 0; i < kScreenSwitches.size(); ++i) {
        BOOL on = TRUE;
        if (!SystemParametersInfoW(kScreenSwitches[i].first, 0, &on, 0)) on = TRUE;
        before[i] = on ? 1 : 0;
    }
    heldSwitches_ = before;
    SetScreenSwitches({0, 0, 0});
    TraceEvent("screen saver", "held");
}

void SystemDesktop::AllowScreenSaver() {
    ui_.ScreenSaverActive = true;
    if (!heldSwitches_) return;
    SetScreenSwitches(*heldSwitches_);
    heldSwitches_.reset();
    TraceEvent("screen saver", "allowed");
}

SystemDesktop::~SystemDesktop() {
    if (heldSwitches_) SetScreenSwitches(*heldSwitches_);
}

void SystemDesktop::ShutdownComputer() {
    timers_.SetMainTimers(false);
    TraceEvent("shutdown requested", "shutdown /s /t 30");
    wchar_t skip[4] = {};
    if (GetEnvironmentVariableW(L"TIVOLANE_NO_SHUTDOWN", skip, 4) == 0) {
        ShellExecuteW(nullptr, L"open", L"shutdown", L"/s /t 30", nullptr, SW_SHOWMINIMIZED);
    }
    lifetime_.QuitPlayer();
}

// The shell hands the address to the browser; whether one opens is the
// user's system's business, and no failure is reported.
void SystemDesktop::OpenWebPage(const std::string& address) {
    TraceEvent("web page", address);
    ShellExecuteW(nullptr, L"open", ui::Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tivolane
