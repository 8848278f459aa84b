// The main window's place in the desktop's order: mode 2 puts it in the
// topmost band and shows it without moving, sizing or activating it; mode 5
// does the same and then takes the options window out of the topmost band;
// any other mode does nothing.
#pragma once

#include <windows.h>

namespace tivolane {

void SetWindowLayer(int mode, HWND mainWindow, HWND optionsWindow);

}  // namespace tivolane
