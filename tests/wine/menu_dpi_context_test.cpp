// The menu's windows are made per-monitor aware whatever the host thread's
// own awareness, and the thread gets its context back.
#include <gtest/gtest.h>
#include <windows.h>

#include "common/library_function_win.h"
#include "menucontrol/dpi_context_win.h"

namespace {

using Context = HANDLE;
// The system's handle for the unaware context, -1 cast to a handle; the test compares contexts
// through the loaded equality call, not by value.
const Context kUnaware = reinterpret_cast<Context>(static_cast<intptr_t>(-1));
constexpr int kPerMonitorAwareness = 2;  // DPI_AWARENESS_PER_MONITOR_AWARE

// Looks up the thread and window awareness calls in user32 at run time. Complete tells whether all
// five were found, so the test skips on systems without them instead of failing to start.
struct ContextCalls {
    Context(WINAPI* setThread)(Context) = nullptr;
    Context(WINAPI* ofThread)() = nullptr;
    Context(WINAPI* ofWindow)(HWND) = nullptr;
    BOOL(WINAPI* equal)(Context, Context) = nullptr;
    int(WINAPI* awareness)(Context) = nullptr;
    ContextCalls() {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        tivolane::LoadFunction(user32, setThread, "SetThreadDpiAwarenessContext");
        tivolane::LoadFunction(user32, ofThread, "GetThreadDpiAwarenessContext");
        tivolane::LoadFunction(user32, ofWindow, "GetWindowDpiAwarenessContext");
        tivolane::LoadFunction(user32, equal, "AreDpiAwarenessContextsEqual");
        tivolane::LoadFunction(user32, awareness, "GetAwarenessFromDpiAwarenessContext");
    }
    bool Complete() const { return setThread && ofThread && ofWindow && equal && awareness; }
};

TEST(MenuDpiContext, WindowsMadeInTheScopeArePerMonitorAwareAndTheThreadsContextComesBack) {
    const ContextCalls calls;
    if (!calls.Complete()) GTEST_SKIP() << "the system has no thread awareness contexts";
    // Forcing the thread to unaware first makes the scope's switch visible. The previous context
    // is kept so it can be restored at the end, and a null result means the switch failed.
    const Context original = calls.setThread(kUnaware);
    ASSERT_TRUE(original);
    HWND window = nullptr;
    {
        // A window takes the thread's context when it is created. The window made inside this
        // block therefore stays per-monitor after the scope has ended.
        kivmenu::PerMonitorDpiScope perMonitor;
        EXPECT_EQ(calls.awareness(calls.ofThread()), kPerMonitorAwareness);
        window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    }
    ASSERT_TRUE(window);
    EXPECT_EQ(calls.awareness(calls.ofWindow(window)), kPerMonitorAwareness);
    // Checks that the scope put back the context set above rather than some default.
    EXPECT_TRUE(calls.equal(calls.ofThread(), kUnaware));
    DestroyWindow(window);
    // Gives the test thread its own context again so later tests start as before.
    calls.setThread(original);
}

}  // namespace
