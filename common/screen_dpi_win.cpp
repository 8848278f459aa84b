#include "common/screen_dpi_win.h"

#include "common/handles_win.h"
#include "common/twips.h"

namespace tivolane::ui {
namespace {

int ReadScreenDpi(int axis) {
    WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.Get(), axis);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

// Asking the system each time costs a display round trip under some
// drivers, and the answer stays the same.
int ScreenDpi(int axis) {
    static const int dpiX = ReadScreenDpi(LOGPIXELSX);
    static const int dpiY = ReadScreenDpi(LOGPIXELSY);
    return axis == LOGPIXELSX ? dpiX : dpiY;
}

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, ScreenDpi(LOGPIXELSX)); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, ScreenDpi(LOGPIXELSY)); }

int ScreenTwipsPerPixel(int axis) { return TwipsPerPixel(ScreenDpi(axis)); }

}  // namespace tivolane::ui
