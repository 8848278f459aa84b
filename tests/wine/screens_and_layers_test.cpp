// The monitors as the system reports them, and the main window's place in
// the desktop's order, against the real window manager.
#include <gtest/gtest.h>
#include <windows.h>

#include "player/video/virtual_screen_win.h"
#include "player/video/window_layer_win.h"

namespace tivolane {
namespace {

// Two loads must give the same count, and Monitors must hold exactly that many entries, so a
// second load replaces the list instead of adding to it.
TEST(VirtualScreen, ReadsTheMonitorsAfreshEachTime) {
    VirtualScreen screen;
    const int count = screen.LoadVirtualScreen();
    ASSERT_GE(count, 1);
    EXPECT_EQ(screen.LoadVirtualScreen(), count) << "a second read replaces the first";
    ASSERT_EQ(static_cast<int>(screen.Monitors().size()), count);
    const Monitor& first = screen.Monitors()[0];
    // The main monitor comes first, starts at x 0 and has the primary screen's size from
    // GetSystemMetrics.
    EXPECT_TRUE(first.IsMainMonitor);
    EXPECT_EQ(first.bounds.left, 0);
    EXPECT_EQ(first.bounds.right - first.bounds.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(first.bounds.bottom - first.bounds.top, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_FALSE(first.Name.empty());
}

// True when the window has the WS_EX_TOPMOST extended style.
bool Topmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

TEST(WindowLayer, MainOnTopAndTheOptionsWindowOutOfTheTopmostBand) {
    auto make = [](DWORD exStyle) {
        return CreateWindowExW(exStyle, L"STATIC", L"layer", WS_POPUP, 10, 10, 50, 50, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    };
    HWND main = make(0);
    HWND options = make(WS_EX_TOPMOST);
    ASSERT_TRUE(main && options);
    // Mode 3 leaves the main window neither topmost nor shown.
    SetWindowLayer(3, main, options);
    EXPECT_FALSE(Topmost(main)) << "other modes do nothing";
    EXPECT_FALSE(IsWindowVisible(main));

    // Mode 5 makes the main window topmost, takes the options window out of the topmost band, and
    // shows both without activating the main window.
    SetWindowLayer(5, main, options);
    EXPECT_TRUE(Topmost(main));
    EXPECT_FALSE(Topmost(options));
    EXPECT_TRUE(IsWindowVisible(main) && IsWindowVisible(options));
    EXPECT_NE(GetForegroundWindow(), main) << "shown without activation";

    // After mode 2 the main window is still topmost.
    SetWindowLayer(2, main, options);
    EXPECT_TRUE(Topmost(main));
    DestroyWindow(main);
    DestroyWindow(options);
}

}  // namespace
}  // namespace tivolane
