// The screen's resolution and the twips of forms and controls in its
// pixels. The resolution is read once per process: it does not change while
// a program runs (neither the player nor the component asks to follow
// changes of the system's scale).
#pragma once

#include <windows.h>

namespace tivolane::ui {

// The screen's dots per inch along LOGPIXELSX or LOGPIXELSY; 96 when the
// system reports none.
int ScreenDpi(int axis);
// A length in twips as screen pixels, rounded to the nearest pixel.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
// Whole twips per screen pixel along LOGPIXELSX or LOGPIXELSY (15 at 96 dpi).
int ScreenTwipsPerPixel(int axis);

}  // namespace tivolane::ui
