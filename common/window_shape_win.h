// A window cut to the shape of a picture (see window_shape.h for which
// pixels belong to it): the region is made from the picture's runs, handed
// to the system in blocks (never pixel by pixel), and a window can be given
// it. The caller owns the region it gets; a window given a region owns it
// from then on.
#pragma once

#include <windows.h>

#include "common/window_shape.h"
#include "common/handles_win.h"
#include "common/pixel_block.h"

namespace tivolane {

// The region of the picture's shape shown at `scale`, in screen pixels; an empty
// region when the shape has no pixel; no region (a null owner) when the
// system refuses to make it.
ui::UniqueRegion ShapeFromPicture(const PixelBlock& picture, DisplayScale scale = {});

// Cuts the window to the picture's shape, the picture's origin at the
// window's origin, and redraws it. false (the window unchanged) on failure.
bool ApplyWindowShape(HWND window, const PixelBlock& picture, DisplayScale scale = {});

}  // namespace tivolane
