/*
 * Changes how a top-level window is shown: its layered attributes for transparency, and a clipping
 * region whose ownership passes to the window on success.
 */
#include "common/layered_window_win.h"

#include <algorithm>

namespace tivolane::ui {

bool SetWindowTransparency(HWND window, bool useAlpha, bool keyOnly, int alpha, COLORREF key) {
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    if (useAlpha && keyOnly) {
        return SetLayeredWindowAttributes(window, key, 0, LWA_COLORKEY) != FALSE;
    }
    const BYTE opacity = useAlpha ? static_cast<BYTE>(std::clamp(alpha, 0, 255)) : 255;
    // Black is set as the colour key in both remaining cases, so black pixels are transparent even
    // at opacity 255.
    return SetLayeredWindowAttributes(window, RGB(0, 0, 0), opacity, LWA_COLORKEY | LWA_ALPHA) !=
           FALSE;
}

bool SetWindowRegion(HWND window, UniqueRegion region, bool redraw) {
    if (!region || !SetWindowRgn(window, region.Get(), redraw)) return false;
    region.Release();  // the window deletes it
    return true;
}

}  // namespace tivolane::ui
