/*
 * Converts twips to pixels at a given resolution using integer arithmetic, and converts window
 * places between screen pixels at a display scale and kept twips of 96-dpi design pixels.
 */
#include "common/twips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tivolane {
namespace {

int UsableDpi(int dpi) { return dpi > 0 ? dpi : 96; }

}  // namespace

int TwipsToPixels(int twips, int dpi) {
    // As the system's MulDiv rounds; the product cannot overflow 64 bits.
    const int64_t product = int64_t{twips} * UsableDpi(dpi);
    const int64_t half = kTwipsPerInch / 2;
    // Halves round away from zero: at 96 dpi, 10 twips gives (960 + 720) / 1440 = 1 pixel, and -10
    // gives -1.
    const int64_t pixels =
        product >= 0 ? (product + half) / kTwipsPerInch : -((-product + half) / kTwipsPerInch);
    return static_cast<int>(pixels);
}

// At 120 dpi, 1440 / 120 = 12.
int TwipsPerPixel(int dpi) { return kTwipsPerInch / UsableDpi(dpi); }

namespace {

constexpr int kDesignTwipsPerPixel = 15;

}  // namespace

int KeptTwips(int screenPixels, DisplayScale scale) {
    const int64_t twips = int64_t{scale.ToDesign(screenPixels)} * kDesignTwipsPerPixel;
    // The product is clamped so that a far coordinate stays within int instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(twips, INT32_MIN, INT32_MAX));
}

int ScreenPixelsOfKeptTwips(int twips, DisplayScale scale) {
    return scale.ToScreen(static_cast<int>(std::nearbyint(twips / double{kDesignTwipsPerPixel})));
}

}  // namespace tivolane
