// Fonts as a form designer names them: a face and a size in points, turned
// into a GDI font for the screen's resolution.
#pragma once

#include <windows.h>

#include <string>

#include "common/handles_win.h"

namespace tivolane::ui {

// quality: ANTIALIASED_QUALITY for controls, NONANTIALIASED_QUALITY where
// text must keep exactly the colour it is drawn in.
UniqueFont CreatePointFont(const std::wstring& name, double points, bool bold, DWORD quality,
                           bool italic = false);

}  // namespace tivolane::ui
