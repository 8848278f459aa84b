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
#pragma once

#include <windows.h>

namespace tivolane {

void SetWindowLayer(int mode, HWND mainWindow, HWND optionsWindow);
void LiftAboveThePicture(HWND overlay);

}  // namespace tivolane
