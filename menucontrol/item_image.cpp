/*
 * Draws an item's background and decorations onto its surface. PrepareItemPicture scales a design
 * picture once for a display scale and keeps its design size and key. PaintItemDecorations then
 * draws the rules and up to two such pictures, each placed by PictureOffset in design pixels and
 * moved onto screen pixels through the SurfaceScale.
 */
#include "menucontrol/item_image.h"

#include "common/pixel_scaling.h"

namespace kivmenu {

namespace {

void DrawPicture(PixelView surface, const SurfaceScale& map, const RuleInput& size,
                 const ItemPicture& picture, bool rightAligned) {
    // A default ItemPicture from a rejected source has zero size and draws nothing.
    if (picture.width <= 0 || picture.height <= 0) return;
    const Offset at = PictureOffset(size.surfaceWidth, size.surfaceHeight, picture.width,
                                    picture.height, rightAligned);
    CopyPicture(surface, ViewOf(picture.pixels), map.X(at.x), map.Y(at.y),
                reinterpret_cast<const uint8_t*>(&picture.key));
}

}  // namespace

void PaintItemBackground(PixelView surface, ConstPixelView panel, const Rect& item,
                         Colour background, uint8_t weight) {
    Fill(surface, background);
    BlendFrom(surface, panel, item.left, item.top, weight);
}

ItemPicture PrepareItemPicture(const PixelBlock& picture, DisplayScale scale) {
    ItemPicture prepared;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
        return prepared;
    // The key never blends into its neighbours, so the scaled picture keeps
    // the holes where the design picture has them.
    prepared.pixels = tivolane::ScalePicture(picture, scale, picture.At(0, 0));
    prepared.width = picture.width;
    prepared.height = picture.height;
    // The size check above guarantees at least one pixel, so pixels[0] exists.
    prepared.key = picture.pixels[0];
    return prepared;
}

void PaintItemDecorations(PixelView surface, const SurfaceScale& map,
                          const Decorations& decorations) {
    if (decorations.vbar) {
        for (const Line& line : ItemRules(decorations.rules))
            DrawScaledLine(surface, map, line.x1, line.y1, line.x2, line.y2, line.colour);
    }
    // The picture goes on the left and the check on the right, both after the rules, so they cover
    // any line beneath them.
    if (decorations.picture)
        DrawPicture(surface, map, decorations.rules, *decorations.picture, false);
    if (decorations.check) DrawPicture(surface, map, decorations.rules, *decorations.check, true);
}

}  // namespace kivmenu
