// The pixel work of drawing one item image at a display scale, around the
// text the Win32 layer draws in between: first the background (the item
// colour with the panel blended over it), then the decorations (side bar and
// rules, picture and check mark). Places are worked out in design pixels and
// land on the item surface's screen pixels through its SurfaceScale.
#pragma once

#include <cstdint>

#include "menucontrol/layout.h"
#include "menucontrol/pixels.h"

namespace kivmenu {

// Clears the surface to its background colour and blends the panel pixels
// behind the item (at `item`, screen pixels of the panel) over it with the
// weight.
void PaintItemBackground(PixelView surface, ConstPixelView panel, const Rect& item,
                         Colour background, uint8_t weight);

// A picture ready to be drawn on items at a scale: its pixels scaled once,
// its design size, and its key, the top-left pixel of the design picture.
struct ItemPicture {
    PixelBlock pixels;
    int width = 0;
    int height = 0;
    uint32_t key = 0;
};
ItemPicture PrepareItemPicture(const PixelBlock& picture, DisplayScale scale);

struct Decorations {
    bool vbar = false;
    RuleInput rules;                       // in design pixels, the surface's design size too
    const ItemPicture* picture = nullptr;  // left, keyed; nullptr when none
    const ItemPicture* check = nullptr;    // right-aligned, keyed; nullptr when unchecked
};

void PaintItemDecorations(PixelView surface, const SurfaceScale& map,
                          const Decorations& decorations);

}  // namespace kivmenu
