#include "common/display_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "common/pixel_scaling.h"
#include "common/window_shape.h"

namespace tivolane {
namespace {

TEST(DisplayScale, TheScreenResolutionGoesToTheNearestQuarterNeverBelowOne) {
    const struct {
        int dpi;
        int quarters;
    } cases[] = {{-5, 4},  {0, 4},   {72, 4},  {96, 4},  {107, 4}, {108, 5},  {120, 5},
                 {132, 6}, {144, 6}, {168, 7}, {180, 8}, {192, 8}, {288, 12}, {INT_MAX, 128}};
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayScale::ForDpi(c.dpi).Quarters(), c.quarters) << c.dpi;
    }
    EXPECT_TRUE(DisplayScale::ForDpi(192).IsWhole());
    EXPECT_FALSE(DisplayScale::ForDpi(144).IsWhole());
    EXPECT_TRUE(DisplayScale().IsOne());
    EXPECT_EQ(DisplayScale::ForDpi(144).Dpi(), 144);
    EXPECT_EQ(DisplayScale::ForDpi(110).Dpi(), 120);
}

TEST(DisplayScale, LengthsGoToTheScreenAndPointsBackToTheDesignPixelTheyLieIn) {
    const DisplayScale half = DisplayScale::FromQuarters(6);
    const DisplayScale two = DisplayScale::FromQuarters(8);
    EXPECT_EQ(half.ToScreen(371), 557);  // 556.5, halves away from zero
    EXPECT_EQ(half.ToScreen(102), 153);
    EXPECT_EQ(half.ToScreen(-3), -5);
    EXPECT_EQ(two.ToScreen(371), 742);
    EXPECT_EQ(two.ToScreen(INT_MAX), INT_MAX);
    // The design pixel under each screen pixel's centre: at 150 % the
    // centres of screen pixels 0..3 lie at 0.33, 1.0, 1.67 and 2.33.
    EXPECT_EQ(half.ToDesign(0), 0);
    EXPECT_EQ(half.ToDesign(1), 1);
    EXPECT_EQ(half.ToDesign(2), 1);
    EXPECT_EQ(half.ToDesign(3), 2);
    EXPECT_EQ(half.ToDesign(-1), -1);
    EXPECT_EQ(half.ToDesign(half.ToScreen(371)), 371);
    EXPECT_EQ(two.ToDesign(741), 370);
    // An edge is no pixel: screen edge 976 lies at design 650.67, and what
    // ends at design 650 ends on screen at 975, before it (the centre rule
    // would give 651, ending at 977, past it).
    EXPECT_EQ(half.EdgeToDesign(976), 650);
    EXPECT_EQ(half.EdgeToDesign(-1), -1);
    EXPECT_EQ(two.EdgeToDesign(2022), 1011);
    EXPECT_EQ(half.LengthToDesign(10), 7);  // 6.67 up
    EXPECT_EQ(two.LengthToDesign(10), 5);
}

PixelBlock Block(int width, int height, std::initializer_list<uint32_t> pixels) {
    return PixelBlock{width, height, pixels};
}

TEST(PixelScaling, AWholeScaleMakesEveryPixelABlock) {
    const PixelBlock picture = Block(2, 2, {1, 2, 3, 4});
    const PixelBlock scaled = ScalePicture(picture, DisplayScale::FromQuarters(8));
    ASSERT_EQ(scaled.width, 4);
    ASSERT_EQ(scaled.height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(scaled.pixels[y * 4 + x], picture.pixels[(y / 2) * 2 + x / 2]) << x << y;
        }
    }
}

TEST(PixelScaling, AQuarterStepKeepsFlatColoursAndBlendsAnEdgeOverOnePixel) {
    // Black | white at 150 %: 2 pixels become 3, the middle one half of each.
    const PixelBlock scaled =
        ScalePicture(Block(2, 1, {0x000000, 0xFFFFFF}), DisplayScale::FromQuarters(6));
    ASSERT_EQ(scaled.width, 3);
    EXPECT_EQ(scaled.pixels[0], 0x000000u);
    EXPECT_EQ(scaled.pixels[1], 0x808080u);
    EXPECT_EQ(scaled.pixels[2], 0xFFFFFFu);
    // A flat picture stays exactly its colour at 125 % and 175 %.
    for (int quarters : {5, 7}) {
        const PixelBlock flat =
            ScalePicture(PixelBlock::Filled(7, 3, 0x123456), DisplayScale::FromQuarters(quarters));
        for (uint32_t pixel : flat.pixels) EXPECT_EQ(pixel, PixelOf(0x123456));
    }
}

TEST(PixelScaling, TheKeyColourNeverBlendsIntoThePixelsBesideIt) {
    const uint32_t key = PixelOf(0x00FF00FF);
    const PixelBlock scaled =
        ScalePicture(Block(2, 1, {key, 0x000000}), DisplayScale::FromQuarters(6), 0x00FF00FF);
    EXPECT_EQ(scaled.pixels[0], key);
    EXPECT_EQ(scaled.pixels[1], 0x000000u);
    EXPECT_EQ(scaled.pixels[2], 0x000000u);
}

TEST(PixelScaling, APictureShortOfItsPixelsGivesNothing) {
    EXPECT_EQ(ScalePicture(PixelBlock{4, 4, {1, 2}}, DisplayScale::FromQuarters(6)).width, 0);
    EXPECT_EQ(ScalePicture(PixelBlock{}, DisplayScale::FromQuarters(8)).width, 0);
}

TEST(ScaledShape, FollowsThePixelUnderEachScreenPixelsCentre) {
    // Key at (0, 0); the shape is the 2 x 2 block at (1, 1).
    const uint32_t k = PixelOf(0x00FF00FF);
    const PixelBlock picture = Block(3, 3, {k, k, k, k, 5, 5, k, 5, 5});
    EXPECT_EQ(ShapeRuns(picture, DisplayScale()), ShapeRuns(picture));
    const std::vector<ShapeRect> two = ShapeRuns(picture, DisplayScale::FromQuarters(8));
    EXPECT_EQ(two, (std::vector<ShapeRect>{{2, 2, 6, 4}, {2, 4, 6, 6}}));
    // 150 %: design 1 starts where a screen pixel's centre passes 1.0, at
    // screen pixel 1 (centre 1.5 / 1.5 = 1.0); the picture ends at 3 x 1.5 = 4.5 → 5.
    const std::vector<ShapeRect> half = ShapeRuns(picture, DisplayScale::FromQuarters(6));
    EXPECT_EQ(half, (std::vector<ShapeRect>{{1, 1, 4, 3}, {1, 3, 4, 4}}));
}

// A click on a screen pixel that is drawn as part of a shaped picture and
// lies inside its shape must hit the picture: drawing, the shape and the
// pointer's design pixel all follow the pixel under the screen pixel's centre.
TEST(ScaledShape, DrawingShapeAndPointerAgreeOnEveryScreenPixel) {
    const uint32_t k = PixelOf(0x00FF00FF);
    const uint32_t a = 0x204060;
    const uint32_t b = 0xC0A080;
    // Edges at every column and row, a one-pixel stroke and a gap.
    const PixelBlock picture = Block(7, 5, {k, k, k, k, k, k, k,  //
                                            k, a, b, k, a, k, k,  //
                                            k, b, a, k, k, b, k,  //
                                            k, k, a, b, a, b, k,  //
                                            k, a, k, k, k, k, k});
    for (int quarters : {5, 6, 7, 8}) {
        const DisplayScale scale = DisplayScale::FromQuarters(quarters);
        const PixelBlock drawn = ScalePicture(picture, scale, 0x00FF00FF);
        const std::vector<ShapeRect> runs = ShapeRuns(picture, scale);
        ASSERT_EQ(drawn.width, scale.ToScreen(7));
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const bool inShape = std::any_of(runs.begin(), runs.end(), [&](const ShapeRect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                });
                const bool drawnAsPicture = drawn.pixels[y * drawn.width + x] != k;
                const int designX = scale.ToDesign(x);
                const int designY = scale.ToDesign(y);
                const bool pointerOnPicture = designX >= 1 && designY >= 1 && designX < 7 &&
                                              designY < 5 &&
                                              picture.pixels[designY * 7 + designX] != k;
                EXPECT_EQ(inShape, drawnAsPicture) << quarters * 25 << " % at " << x << "," << y;
                EXPECT_EQ(inShape, pointerOnPicture) << quarters * 25 << " % at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace tivolane
