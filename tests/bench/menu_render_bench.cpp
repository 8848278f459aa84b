// The pixel work of the player's 25-item menu: each item drawn on the hover
// and the normal background (blend, bar and rules, picture, check mark) and
// kept as its two raw images.
#include <benchmark/benchmark.h>

#include <vector>

#include "menucontrol/item_image.h"

namespace kivmenu {
namespace {

void PlayerMenuPixels(benchmark::State& state) {
    // Each item is painted on a surface 188 pixels wide, narrower than the 198-pixel panel behind
    // it.
    const int width = 200 - 2 - 10;
    const int itemHeight = 20;
    const int items = 25;
    // The panel is 20 + 25 x 20 - 2 = 518 pixels high and grey, the backdrop each item's
    // background blends over.
    PixelBlock panel = PixelBlock::Filled(198, 20 + items * itemHeight - 2, 0);
    Fill(ViewOf(panel), 0x00404040);
    PixelBlock picture = PixelBlock::Filled(16, 16, 0);
    Fill(ViewOf(picture), 0x00FF00FF);
    // A second colour over a band of the picture, so it is not a single flat fill.
    Fill({ViewOf(picture).data + 16 * 4 * 4, 16, 8}, 0x0000C000);
    PixelBlock check = PixelBlock::Filled(12, 9, 0);
    Fill({ViewOf(check).data + 12 * 4 * 3, 12, 3}, 0x00FFFFFF);
    // Both pictures are prepared once, outside the timed loop, so the figure is the painting
    // alone.
    const ItemPicture shownPicture = PrepareItemPicture(picture, DisplayScale());
    const ItemPicture shownCheck = PrepareItemPicture(check, DisplayScale());
    PixelBlock surface = PixelBlock::Filled(width, itemHeight, 0);
    std::vector<std::vector<uint32_t>> normal(items), hover(items);
    for (auto _ : state) {
        for (int i = 0; i < items; ++i) {
            const Rect rect = ItemRect(i, panel.width, itemHeight);
            // Items 0, 8, 16 and 24 get style 1, and items 4, 12 and 20 get style 2. The other 18
            // get style 0 and are the only ones that carry the picture.
            const int16_t style = i % 8 == 0 ? 1 : (i % 8 == 4 ? 2 : 0);
            Decorations d;
            d.vbar = true;
            d.rules = {style, 0x00FFC0C0, 0x00404040, width,      itemHeight,
                       30,    60,         50,         0x00202020, 0x00808080};
            d.picture = style == 0 ? &shownPicture : nullptr;
            // Items 0, 3, 6 and so on up to 24 carry the check mark, which is 9 of the 25.
            d.check = i % 3 == 0 ? &shownCheck : nullptr;
            // The one surface is reused for both passes. Each result must be copied out before the
            // next painting overwrites it.
            PaintItemBackground(ViewOf(surface), ViewOf(panel), rect, 0x00FFC0C0, 150);
            PaintItemDecorations(ViewOf(surface), SurfaceScale(), d);
            hover[i] = surface.pixels;
            // The rules take the normal background before the second pass, so the normal image is
            // not drawn with the hover colour.
            d.rules.background = 0x00404040;
            PaintItemBackground(ViewOf(surface), ViewOf(panel), rect, 0x00404040, 150);
            PaintItemDecorations(ViewOf(surface), SurfaceScale(), d);
            normal[i] = surface.pixels;
        }
        // These calls keep the compiler from dropping the stored copies as unused work.
        benchmark::DoNotOptimize(normal.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlayerMenuPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kivmenu
