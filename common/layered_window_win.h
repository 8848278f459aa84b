// Transparency and outline of top-level windows, for the player's windows
// and the popup menu alike: layered-window attributes (a transparent key
// colour, a constant opacity) and handing a window a clipping region.
#pragma once

#include <windows.h>

#include "common/handles_win.h"

namespace tivolane::ui {

// Makes the window layered. useAlpha and keyOnly both true: pixels of
// colour key become transparent, the rest stays opaque. Otherwise black is
// transparent and the rest is drawn at opacity alpha (clamped to 0..255)
// when useAlpha, opaque when not. true when the system reported success.
bool SetWindowTransparency(HWND window, bool useAlpha, bool keyOnly, int alpha, COLORREF key);

// Clips the window to `region`, redrawing it when asked. On success the
// window owns the region from then on; on failure (or no region) the
// window is unchanged and the region is deleted. true on success.
bool SetWindowRegion(HWND window, UniqueRegion region, bool redraw);

}  // namespace tivolane::ui
