#include "player/video/window_layer_win.h"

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

}  // namespace tivolane
