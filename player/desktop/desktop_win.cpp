#include "player/desktop/desktop_win.h"

#include <windows.h>
#include <shellapi.h>

#include "player/core/trace.h"
#include "player/ui/text_win.h"

namespace tivolane {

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
