// Layered-window transparency of a player window: either one key colour
// fully transparent and the rest opaque, or black fully transparent and the
// rest at a constant opacity.
#pragma once

#include <windows.h>

namespace tivolane {

// useAlpha and keyOnly both true: pixels of colour key become transparent,
// the rest stays opaque. Otherwise black is transparent and the rest is drawn
// at opacity alpha (useAlpha) or opaque. true when the system reported success.
bool SetWindowTransparency(HWND window, bool useAlpha, bool keyOnly, int alpha, COLORREF key);

}  // namespace tivolane
