/*
 * Orders the player's windows with SetWindowPos without moving, sizing or activating them.
 * PlaceDirectlyAbove builds on LiftAboveThePicture's trip through the topmost band.
 */
#include "player/video/window_layer_win.h"

#include <vector>

namespace tivolane {

void SetWindowLayer(int mode, HWND mainWindow, HWND optionsWindow) {
    if (mode != 2 && mode != 5) return;
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW;
    SetWindowPos(mainWindow, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
    if (mode == 5) SetWindowPos(optionsWindow, HWND_NOTOPMOST, 0, 0, 0, 0, kFlags);
}

void LiftAboveThePicture(HWND overlay) {
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(overlay, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
    SetWindowPos(overlay, HWND_NOTOPMOST, 0, 0, 0, 0, kFlags);
}

namespace {

// Only the program's own visible windows are gathered to be lifted again.
bool OwnVisibleWindow(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() && IsWindowVisible(window);
}

}  // namespace

void PlaceDirectlyAbove(HWND overlay, HWND picture) {
    std::vector<HWND> above;  // the program's own, the top one first
    // The walk goes up the order from the picture, so `above` holds the top window first.
    for (HWND window = GetWindow(picture, GW_HWNDPREV); window;
         window = GetWindow(window, GW_HWNDPREV)) {
        if (window != overlay && OwnVisibleWindow(window)) above.push_back(window);
    }
    LiftAboveThePicture(overlay);
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    HWND over = GetWindow(picture, GW_HWNDPREV);
    // When some window lies directly above the picture, SetWindowPos puts the overlay just below
    // it, which is right above the picture.
    if (over != overlay) SetWindowPos(overlay, over ? over : HWND_TOP, 0, 0, 0, 0, kFlags);
    // Walking in reverse lifts the lowest window first, so the top one ends highest and their
    // order above the overlay is kept.
    for (auto window = above.rbegin(); window != above.rend(); ++window) {
        if (GetWindowLongPtrW(*window, GWL_EXSTYLE) & WS_EX_TOPMOST)
            SetWindowPos(*window, HWND_TOPMOST, 0, 0, 0, 0, kFlags);
        else
            LiftAboveThePicture(*window);
    }
}

}  // namespace tivolane
