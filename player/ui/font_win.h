// Fonts as a form designer names them: a face and a size in points, turned
// into a GDI font for the screen's resolution or a given one.
#pragma once

#include <windows.h>

#include <string>

#include "common/handles_win.h"

namespace tivolane::ui {

// quality: ANTIALIASED_QUALITY for controls, NONANTIALIASED_QUALITY where
// text must keep exactly the colour it is drawn in. dpi: the resolution
// the font is made for; 0 for the screen's.
UniqueFont CreatePointFont(const std::wstring& name, double points, bool bold, DWORD quality,
                           bool italic = false, int dpi = 0);

}  // namespace tivolane::ui
