// The dark outline around subtitle letters, grown from the letters drawn
// once: every background pixel within `radius` pixels of a letter pixel,
// across, down or diagonally (the square of 2 x radius + 1 pixels around
// it), takes the outline's colour; the letters keep theirs. These are the
// pixels that drawing the letters in the outline's colour at every offset
// of that square, then once on top, would give, in a fixed number of passes
// over the pixels whatever the radius. Portable: raw 32-bit pixels only.
#pragma once

#include <cstdint>

namespace tivolane {

// `pixels` is width x height, rows top to bottom; a letter pixel is any
// pixel that is not `background`. Nothing changes for a radius below 1.
void AddSubtitleOutline(uint32_t* pixels, int width, int height, int radius, uint32_t background,
                        uint32_t outline);

}  // namespace tivolane
