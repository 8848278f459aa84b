#include "menucontrol/item_image.h"

namespace kivmenu {

void PaintItemBackground(PixelView surface, ConstPixelView panel, const Rect& item,
                         Colour background, uint8_t weight) {
    Fill(surface, background);
    BlendFrom(surface, panel, item.left, item.top, weight);
}

void PaintItemDecorations(PixelView surface, const Decorations& decorations) {
    if (decorations.vbar) {
        for (const Line& line : ItemRules(decorations.rules))
            DrawLine(surface, line.x1, line.y1, line.x2, line.y2, line.colour);
    }
    if (decorations.picture) DrawKeyedPicture(surface, ViewOf(*decorations.picture), true, false);
    if (decorations.check) DrawKeyedPicture(surface, ViewOf(*decorations.check), true, true);
}

}  // namespace kivmenu
