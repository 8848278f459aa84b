// Pictures shown at a display scale (common/display_scale.h). At a whole
// scale every pixel becomes an s x s block (nearest neighbour): the picture
// stays exactly as drawn. At a quarter step each screen pixel takes the
// colours of the picture's pixels it covers, each by the part of the screen
// pixel it covers (area averaging): flat colours stay exactly as they are,
// an edge blends over at most one screen pixel, and nothing rings or
// overshoots as with wider filters. A key colour (the see-through colour of a
// shaped picture) never blends into the pixels beside it, and a screen pixel
// is the key exactly when the picture's pixel under its centre is, as in the
// picture's shape (common/window_shape.h). Portable.
#pragma once

#include <cstdint>
#include <optional>

#include "common/display_scale.h"
#include "common/pixel_block.h"

namespace tivolane {

// The picture at the scale: scale.ToScreen(width) x scale.ToScreen(height)
// pixels. A block whose pixels are fewer than width x height gives an empty block.
PixelBlock ScalePicture(const PixelBlock& picture, DisplayScale scale,
                        std::optional<Colour> key = std::nullopt);

// The same into `target`, a block of the scaled size (raw pixels, rows top
// to bottom); nothing happens when the picture is short of its pixels.
void ScalePictureInto(const PixelBlock& picture, DisplayScale scale, std::optional<Colour> key,
                      uint32_t* target);

}  // namespace tivolane
