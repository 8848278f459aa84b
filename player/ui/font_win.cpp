/*
 * Makes a GDI font of a point size for a given resolution, or for the screen's.
 */
#include "player/ui/font_win.h"

#include <cmath>

namespace tivolane::ui {

UniqueFont CreatePointFont(const std::wstring& name, double points, bool bold, DWORD quality,
                           bool italic, int dpi) {
    if (dpi <= 0) {
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    // A negative height asks for the character height, not the cell: 10 points at 96 dpi gives
    // -lround(13.33) = -13.
    const int height = -static_cast<int>(std::lround(points * dpi / 72.0));
    return UniqueFont(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                                  DEFAULT_PITCH, name.c_str()));
}

}  // namespace tivolane::ui
