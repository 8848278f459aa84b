// The screen's resolution, the twips of forms and controls in its pixels,
// and the display scale (common/display_scale.h) windows draw at. The
// system's resolution is read once per process: it does not change while a
// program runs. A monitor's own resolution is asked where the system has
// monitors of their own scales; elsewhere it is the system's.
#pragma once

#include <windows.h>

#include "common/display_scale.h"

namespace tivolane::ui {

// The screen's dots per inch along LOGPIXELSX or LOGPIXELSY; 96 when the
// system reports none.
int ScreenDpi(int axis);
// A length in twips as screen pixels, rounded to the nearest pixel.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
// Whole twips per screen pixel along LOGPIXELSX or LOGPIXELSY (15 at 96 dpi).
int ScreenTwipsPerPixel(int axis);

// The scale of the system's resolution.
DisplayScale ScreenScale();
// The one scale window places kept in settings (common/twips.h) are written
// and read at, whichever window writes or reads them: the system's, which
// no move to a monitor of another scale changes.
inline DisplayScale KeptPlaceScale() { return ScreenScale(); }
// The scale of the monitor that holds the point (the nearest one when none does).
DisplayScale MonitorScaleAt(POINT point);

}  // namespace tivolane::ui
