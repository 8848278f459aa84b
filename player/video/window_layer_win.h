// The main window's place in the desktop's order: mode 2 puts it in the
// topmost band and shows it without moving, sizing or activating it; mode 5
// does the same and then takes the options window out of the topmost band;
// any other mode does nothing.
//
// LiftAboveThePicture brings a full-screen overlay to the top of the windows
// below the topmost band, where the desktop's display shows it too: it goes
// to the very top for a moment and back out of the topmost band, because a
// display without a window manager follows only a window that reaches the
// very top, and the picture's activation lifts the picture there.
//
// PlaceDirectlyAbove puts an overlay right above the picture in the window
// order, under every window that lies above the picture (the docked
// playlist window over the picture hides the subtitles there). For a display
// without a window manager, the overlay is lifted to the very top first and
// the program's own windows above the picture are lifted again over it,
// lowest first, each staying in its band.
#pragma once

#include <windows.h>

namespace tivolane {

void SetWindowLayer(int mode, HWND mainWindow, HWND optionsWindow);
void LiftAboveThePicture(HWND overlay);
void PlaceDirectlyAbove(HWND overlay, HWND picture);

}  // namespace tivolane
