#include "player/desktop/desktop_win.h"

#include <windows.h>
#include <shellapi.h>

#include "player/core/trace.h"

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

}  // namespace tivolane
