// Twips, the unit of form and control sizes: 1440 to the inch, whatever the
// screen. Pure arithmetic on a given resolution; the screen's own resolution
// is read in common/screen_dpi_win.h.
#pragma once

#include "common/display_scale.h"

namespace tivolane {

inline constexpr int kTwipsPerInch = 1440;

// A length in twips as pixels at dpi dots per inch, rounded to the nearest
// pixel with halves away from zero. A dpi of 0 or less counts as 96.
int TwipsToPixels(int twips, int dpi);
// Whole twips per pixel at dpi dots per inch (15 at 96, the remainder
// dropped). A dpi of 0 or less counts as 96.
int TwipsPerPixel(int dpi);

// Window places kept in settings: twips of the design's 96-dpi pixels (15 to
// a pixel), so that a place kept at one display scale is the same place at
// another. A screen coordinate to keep, and a kept one on the screen (halves
// to even on the way back, as a 96-dpi screen always did).
int KeptTwips(int screenPixels, DisplayScale scale);
int ScreenPixelsOfKeptTwips(int twips, DisplayScale scale);

}  // namespace tivolane
