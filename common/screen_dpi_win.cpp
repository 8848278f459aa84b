/*
 * Reads the screen's resolution once per axis through a screen device context and keeps it in
 * function-local statics. The twips conversions and the system's display scale are all derived
 * from that cached value. MonitorScaleAt asks shcore's GetDpiForMonitor where the system offers it
 * and otherwise falls back to the system's scale.
 */
#include "common/screen_dpi_win.h"

#include "common/handles_win.h"
#include "common/library_function_win.h"
#include "common/twips.h"

namespace tivolane::ui {
namespace {

int ReadScreenDpi(int axis) {
    WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.Get(), axis);
    // A device that reports 0 or less counts as 96, the same default the twips arithmetic uses.
    return dpi > 0 ? dpi : 96;
}

}  // namespace

// Asking the system each time costs a display round trip under some
// drivers, and the answer stays the same.
int ScreenDpi(int axis) {
    // Both axes are read together on the first call, whichever axis it asks for, and never again.
    static const int dpiX = ReadScreenDpi(LOGPIXELSX);
    static const int dpiY = ReadScreenDpi(LOGPIXELSY);
    // Any axis other than LOGPIXELSX gets the vertical resolution.
    return axis == LOGPIXELSX ? dpiX : dpiY;
}

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpi(LOGPIXELSX)); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpi(LOGPIXELSY)); }

int ScreenTwipsPerPixel(int axis) { return TwipsPerPixel(ScreenDpi(axis)); }

// Only the horizontal resolution sets the scale.
DisplayScale ScreenScale() { return DisplayScale::ForDpi(ScreenDpi(LOGPIXELSX)); }

DisplayScale MonitorScaleAt(POINT point) {
    // GetDpiForMonitor (the effective resolution) exists from Windows 8.1 on.
    using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    // The lambda runs once; the library is never freed, so the pointer stays usable for the whole
    // process, and it stays null when shcore.dll cannot be loaded.
    static const DpiForMonitor dpiForMonitor = [] {
        DpiForMonitor function = nullptr;
        if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
            LoadFunction(shcore, function, "GetDpiForMonitor");
        }
        return function;
    }();
    UINT dpiX = 0;
    UINT dpiY = 0;
    HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (dpiForMonitor && monitor && SUCCEEDED(dpiForMonitor(monitor, 0, &dpiX, &dpiY))) {
        return DisplayScale::ForDpi(static_cast<int>(dpiX));
    }
    // A missing function, no monitor or a failed call all fall back to the system's scale.
    return ScreenScale();
}

}  // namespace tivolane::ui
