#include "menucontrol/pixels.h"

#include <gtest/gtest.h>

#include <limits>

#include "menucontrol/item_image.h"

namespace kivmenu {
namespace {

// A block of one colour (0x00BBGGRR) with a marker in its fourth bytes.
PixelBlock Solid(int w, int h, Colour colour) {
    PixelBlock block = PixelBlock::Filled(w, h, 0);
    Fill(ViewOf(block), colour);
    uint8_t* bytes = ViewOf(block).data;
    for (size_t i = 3; i < block.pixels.size() * 4; i += 4) bytes[i] = 0x77;
    return block;
}

Colour At(const PixelBlock& block, int x, int y) {
    const uint8_t* p = ViewOf(block).Row(y) + x * 4;
    return Colour{p[2]} | Colour{p[1]} << 8 | Colour{p[0]} << 16;
}

void Set(PixelBlock& block, int x, int y, Colour colour) {
    uint8_t* p = ViewOf(block).Row(y) + x * 4;
    p[0] = static_cast<uint8_t>(colour >> 16);
    p[1] = static_cast<uint8_t>(colour >> 8);
    p[2] = static_cast<uint8_t>(colour);
}

TEST(MenuPixels, RoundsHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.4), 1);
}

TEST(MenuPixels, KeyedCopyLeavesOutPixelsMatchingTheKeyInAnyChannel) {
    PixelBlock source = Solid(4, 1, 0x00102030);  // key: top-left pixel
    Set(source, 1, 0, 0x00AABBCC);                // differs in all channels: copied
    Set(source, 2, 0, 0x00AABB30);                // same red as the key: left out
    Set(source, 3, 0, 0x00102031);                // same blue and green: left out
    PixelBlock target = Solid(10, 1, 0x00FFFFFF);
    DrawKeyedPicture(ViewOf(target), ViewOf(source), true, false);
    EXPECT_EQ(At(target, 2, 0), 0x00FFFFFFu);  // the key pixel itself
    EXPECT_EQ(At(target, 3, 0), 0x00AABBCCu);
    EXPECT_EQ(At(target, 4, 0), 0x00FFFFFFu);
    EXPECT_EQ(At(target, 5, 0), 0x00FFFFFFu);
    EXPECT_EQ(ViewOf(target).data[3 * 4 + 3], 0x77);  // fourth byte of the target kept

    PixelBlock unkeyed = Solid(10, 1, 0x00FFFFFF);
    DrawKeyedPicture(ViewOf(unkeyed), ViewOf(source), false, false);
    EXPECT_EQ(At(unkeyed, 2, 0), 0x00102030u);
    EXPECT_EQ(At(unkeyed, 4, 0), 0x00AABB30u);
}

TEST(MenuPixels, KeyedPicturePlacement) {
    struct Case {
        int targetW, targetH, sourceW, sourceH;
        bool right;
        int expectX, expectY;  // where the source's pixel (1, 1) lands
    } cases[] = {
        {30, 20, 16, 16, false, 3, 3},  // left at x 2, (20 − 16) / 2 = 2 down
        {30, 20, 12, 9, true, 17, 7},   // right: 30 − 12 − 2 = 16; 5.5 rounds to 6
        {30, 10, 18, 13, true, 11, 3},  // taller than the target: moved down by 2 (1.5 → 2)
        {30, 20, 16, 15, false, 3, 3},  // 2.5 rounds to 2, not up to 3
    };
    for (const Case& c : cases) {
        PixelBlock source = Solid(c.sourceW, c.sourceH, 0);
        Set(source, 1, 1, 0x00123456);
        PixelBlock target = Solid(c.targetW, c.targetH, 0x00FFFFFF);
        DrawKeyedPicture(ViewOf(target), ViewOf(source), true, c.right);
        EXPECT_EQ(At(target, c.expectX, c.expectY), 0x00123456u)
            << c.targetW << "x" << c.targetH << " <- " << c.sourceW << "x" << c.sourceH;
    }
}

TEST(MenuPixels, KeyedPictureIsClippedToTheTarget) {
    // A picture wider and taller than the target, and one right-aligned past
    // the left edge: nothing lands outside, nothing wraps onto the next row.
    const struct {
        int sourceW, sourceH;
        bool right;
    } cases[] = {{40, 40, false}, {40, 3, true}, {3, 40, true}};
    for (const auto& c : cases) {
        PixelBlock source = Solid(c.sourceW, c.sourceH, 0x00FFFFFF);
        Fill({ViewOf(source).data + 4, c.sourceW - 1, 1}, 0x00010203);  // row 0 but the key
        for (int y = 1; y < c.sourceH; ++y) Fill({ViewOf(source).Row(y), c.sourceW, 1}, 0x00010203);
        // Guard bytes on both sides of the target's pixels.
        std::vector<uint8_t> memory(16 + 10 * 8 * 4 + 16, 0xEE);
        PixelView target{memory.data() + 16, 10, 8};
        Fill(target, 0x00808080);
        DrawKeyedPicture(target, ViewOf(source), true, c.right);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(memory[i], 0xEE);
            EXPECT_EQ(memory[memory.size() - 1 - i], 0xEE);
        }
    }
    // A source row that would run past the right edge stops there instead of
    // continuing on the next row.
    PixelBlock wide = Solid(12, 1, 0);
    Fill({ViewOf(wide).data + 4, 11, 1}, 0x00010203);
    PixelBlock target = Solid(10, 3, 0x00FFFFFF);
    DrawKeyedPicture(ViewOf(target), ViewOf(wide), true, false);
    EXPECT_EQ(At(target, 9, 1), 0x00010203u);
    EXPECT_EQ(At(target, 0, 2), 0x00FFFFFFu);
}

TEST(MenuPixels, BlendWeighsThePanelOverTheSurface) {
    struct Case {
        uint8_t weight;
        Colour expect;
    } cases[] = {
        {0, 0x00402000},    // surface only: items opaque
        {255, 0x00C0C0C0},  // panel only
        {128, 0x00807060},  // blue (192·128 + 64·127) / 255 = 128.3, green 112.3, red 96.4
    };
    for (const Case& c : cases) {
        PixelBlock panel = Solid(20, 20, 0x00C0C0C0);
        PixelBlock item = Solid(4, 4, 0x00402000);
        BlendFrom(ViewOf(item), ViewOf(panel), 5, 10, c.weight);
        EXPECT_EQ(At(item, 3, 3), c.expect) << int{c.weight};
    }
    // The panel is read from the item's place on it.
    PixelBlock panel = Solid(20, 20, 0);
    Set(panel, 6, 11, 0x00FFFFFF);
    PixelBlock item = Solid(4, 4, 0);
    BlendFrom(ViewOf(item), ViewOf(panel), 5, 10, 255);
    EXPECT_EQ(At(item, 1, 1), 0x00FFFFFFu);
    EXPECT_EQ(At(item, 0, 0), 0u);
    // An item reaching past the panel blends only the part over it.
    Fill(ViewOf(item), 0x00FFFFFF);
    BlendFrom(ViewOf(item), ViewOf(panel), 18, 18, 255);
    EXPECT_EQ(At(item, 1, 1), 0u);
    EXPECT_EQ(At(item, 2, 2), 0x00FFFFFFu);
    // An item placed at int's end (a huge ItemHeight) is past the panel.
    BlendFrom(ViewOf(item), ViewOf(panel), INT32_MAX - 1, INT32_MAX - 1, 255);
    EXPECT_EQ(At(item, 3, 3), 0x00FFFFFFu);
}

TEST(MenuPixels, LinesLeaveOutTheirEndPointAndClip) {
    PixelBlock block = Solid(10, 10, 0);
    DrawLine(ViewOf(block), 2, 3, 6, 3, 0x000000FF);
    EXPECT_EQ(At(block, 2, 3), 0x000000FFu);
    EXPECT_EQ(At(block, 5, 3), 0x000000FFu);
    EXPECT_EQ(At(block, 6, 3), 0u);
    DrawLine(ViewOf(block), 8, 5, 6, 5, 0x0000FF00);  // right to left
    EXPECT_EQ(At(block, 8, 5), 0x0000FF00u);
    EXPECT_EQ(At(block, 6, 5), 0u);
    DrawLine(ViewOf(block), 4, -5, 4, 50, 0x00FF0000);  // clipped vertical
    EXPECT_EQ(At(block, 4, 0), 0x00FF0000u);
    EXPECT_EQ(At(block, 4, 9), 0x00FF0000u);
    DrawLine(ViewOf(block), -3, 20, 30, 20, 0x00FF0000);  // off the block: nothing
}

TEST(MenuPixels, LinesAtTheEndsOfTheIntegerRangeStayInTheBlock) {
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    PixelBlock block = Solid(10, 10, 0);
    DrawLine(ViewOf(block), kLow, 3, kLow, 3, 0x000000FF);  // no length, found by fuzzing
    DrawLine(ViewOf(block), 7, kHigh, 7, kHigh, 0x000000FF);
    DrawLine(ViewOf(block), kHigh, 2, kLow, 2, 0x0000FF00);  // right to left over the row
    DrawLine(ViewOf(block), 1, kLow, 1, kHigh, 0x00FF0000);  // down the whole column
    for (int x = 0; x < 10; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(At(block, x, 3), x == 1 ? 0x00FF0000u : 0u);
        EXPECT_EQ(At(block, x, 2), x == 1 ? 0x00FF0000u : 0x0000FF00u);
    }
    EXPECT_EQ(At(block, 1, 9), 0x00FF0000u);
}

// A separator item with the bar, a picture and a check mark, on a 180 x 20
// design surface.
Decorations SeparatorWithPictureAndCheck(const ItemPicture& picture, const ItemPicture& check) {
    Decorations d;
    d.vbar = true;
    d.rules = {.style = kStyleSeparator,
               .background = 0x00000080,  // the normal image: MenuColor
               .menuColor = 0x00000080,
               .surfaceWidth = 180,
               .surfaceHeight = 20,
               .vbarLeft = 30,
               .textX = 40,
               .colour1 = 0x00111111,
               .colour2 = 0x00222222};
    d.picture = &picture;
    d.check = &check;
    return d;
}

TEST(MenuPixels, ItemImageDrawsBarRulesPictureAndCheck) {
    PixelBlock panel = Solid(190, 100, 0x00404040);
    PixelBlock surface = PixelBlock::Filled(180, 20, 0);
    const Rect item = {5, 10, 180, 20};
    PaintItemBackground(ViewOf(surface), ViewOf(panel), item, 0x00000080, 0);
    EXPECT_EQ(At(surface, 0, 0), 0x00000080u);

    PixelBlock picture = Solid(16, 16, 0x00FF00FF);
    Set(picture, 8, 8, 0x0000FF00);
    PixelBlock check = Solid(12, 9, 0);
    Set(check, 5, 4, 0x00FFFFFF);
    const ItemPicture shownPicture = PrepareItemPicture(picture, DisplayScale());
    const ItemPicture shownCheck = PrepareItemPicture(check, DisplayScale());
    const Decorations d = SeparatorWithPictureAndCheck(shownPicture, shownCheck);
    PaintItemDecorations(ViewOf(surface), SurfaceScale(), d);
    EXPECT_EQ(At(surface, 25, 0), 0x00111111u);  // bar continued at VbarLeft − 5
    EXPECT_EQ(At(surface, 26, 19), 0x00222222u);
    EXPECT_EQ(At(surface, 100, 10), 0x00111111u);  // separator rule at m = 10
    EXPECT_EQ(At(surface, 100, 11), 0x00222222u);
    EXPECT_EQ(At(surface, 10, 10), 0x0000FF00u);   // picture pixel (8, 8) at (2 + 8, 2 + 8)
    EXPECT_EQ(At(surface, 171, 10), 0x00FFFFFFu);  // check (5, 4) at (180 − 12 − 2 + 5, 6 + 4)
}

// The item of the test above at 200 %: lines two pixels thick where the
// design's are one, the picture and the check mark doubled at their doubled
// places, the rest of the key still left out.
TEST(MenuPixels, ItemImageAtTwiceTheScale) {
    PixelBlock surface = PixelBlock::Filled(360, 40, 0);
    Fill(ViewOf(surface), 0x00000080);
    PixelBlock picture = Solid(16, 16, 0x00FF00FF);
    Set(picture, 8, 8, 0x0000FF00);
    PixelBlock check = Solid(12, 9, 0);
    Set(check, 5, 4, 0x00FFFFFF);
    const DisplayScale twice = DisplayScale::FromQuarters(8);
    const ItemPicture shownPicture = PrepareItemPicture(picture, twice);
    const ItemPicture shownCheck = PrepareItemPicture(check, twice);
    const Decorations d = SeparatorWithPictureAndCheck(shownPicture, shownCheck);
    PaintItemDecorations(ViewOf(surface), SurfaceScale(twice, 6, 11), d);
    const struct {
        int x, y;
        Colour colour;
    } pixels[] = {
        {50, 0, 0x00111111},   {51, 39, 0x00111111},  {52, 0, 0x00222222},
        {53, 39, 0x00222222},  {54, 5, 0x00000080},  // bar ends
        {200, 20, 0x00111111}, {200, 21, 0x00111111}, {200, 22, 0x00222222},
        {200, 23, 0x00222222}, {200, 24, 0x00000080}, {200, 19, 0x00000080},  // rule ends
        {20, 20, 0x0000FF00},  {21, 21, 0x0000FF00},  {22, 20, 0x00000080},   // picture (8, 8)
        {19, 20, 0x00000080},  {4, 4, 0x00000080},                            // key left out
        {342, 20, 0x00FFFFFF}, {343, 21, 0x00FFFFFF}, {344, 18, 0x00000080},  // check (5, 4)
    };
    for (const auto& p : pixels) EXPECT_EQ(At(surface, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(MenuPixels, ScaledLinesCoverTheScreenPixelsOfTheirDesignPixels) {
    const struct {
        int quarters;
        int x1, y1, x2, y2;
        int left, top, right, bottom;  // the pixels drawn, right and bottom left out
    } cases[] = {
        {4, 2, 3, 6, 3, 2, 3, 6, 4},       // as DrawLine: the end point left out
        {8, 2, 3, 6, 3, 4, 6, 12, 8},      // two pixels thick
        {8, 6, 3, 2, 3, 6, 6, 14, 8},      // drawn backwards: from 3 to 6
        {6, 1, 0, 1, 4, 2, 0, 3, 6},       // 150 %: design x 1 is screen x 2, one wide
        {6, 2, 0, 2, 4, 3, 0, 5, 6},       // design x 2 is screen x 3 and 4
        {8, 5, -4, 5, 40, 10, 0, 12, 20},  // clipped to the target
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quarters);
        PixelBlock block = PixelBlock::Filled(20, 20, 0);
        DrawScaledLine(ViewOf(block), SurfaceScale(DisplayScale::FromQuarters(c.quarters), 0, 0),
                       c.x1, c.y1, c.x2, c.y2, 0x00ABCDEF);
        int drawn = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                drawn += At(block, x, y) == 0x00ABCDEFu;
                EXPECT_EQ(At(block, x, y) == 0x00ABCDEFu, inside) << x << "," << y;
            }
        EXPECT_EQ(drawn, (c.right - c.left) * (c.bottom - c.top));
    }
}

}  // namespace
}  // namespace kivmenu
