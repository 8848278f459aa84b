// Bitmap resources of the program's own module read as raw 32-bit pixel
// blocks (see pixel_block.h), whatever depth they are stored in. The
// built-in pictures of every skinned window come this way.
#pragma once

#include "common/pixel_block.h"

namespace tivolane {

// The bitmap resource `name` of the program as raw pixels; an empty block
// when there is no such resource or it is larger than any picture can be.
PixelBlock LoadBitmapResource(const wchar_t* name);

}  // namespace tivolane
