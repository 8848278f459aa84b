// The pixel work of drawing one item image, around the text the Win32 layer
// draws in between: first the background (the item colour with the panel
// blended over it), then the decorations (side bar and rules, picture and
// check mark).
#pragma once

#include <cstdint>

#include "menucontrol/layout.h"
#include "menucontrol/pixels.h"

namespace kivmenu {

// Clears the surface to its background colour and blends the panel pixels
// behind the item over it with the weight.
void PaintItemBackground(PixelView surface, ConstPixelView panel, const Rect& item,
                         Colour background, uint8_t weight);

struct Decorations {
    bool vbar = false;
    RuleInput rules;
    const PixelBlock* picture = nullptr;  // left, keyed; nullptr when none
    const PixelBlock* check = nullptr;    // right-aligned, keyed; nullptr when unchecked
};

void PaintItemDecorations(PixelView surface, const Decorations& decorations);

}  // namespace kivmenu
