#include "common/twips.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(Twips, ToPixelsRoundsHalvesAwayFromZero) {
    const struct {
        int twips;
        int dpi;
        int pixels;
    } cases[] = {
        {1440, 96, 96},
        {6180, 96, 412},
        {7, 96, 0},
        {8, 96, 1},  // 7.5 twips is half a pixel
        {-7, 96, 0},
        {-8, 96, -1},
        {1440, 120, 120},
        {100, 120, 8},  // 8.33
        {1500, 0, 100},
        {1500, -5, 100},              // no resolution: 96 dpi
        {2147483647, 96, 143165576},  // no overflow on the way
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
}

TEST(Twips, PerPixelDropsTheRemainder) {
    const struct {
        int dpi;
        int twipsPerPixel;
    } cases[] = {{96, 15}, {120, 12}, {144, 10}, {100, 14}, {0, 15}, {-1, 15}};
    for (const auto& c : cases) EXPECT_EQ(TwipsPerPixel(c.dpi), c.twipsPerPixel) << c.dpi;
}

}  // namespace
}  // namespace tivolane

namespace tivolane {
namespace {

TEST(KeptTwips, APlaceKeptAtOneScaleIsTheSamePlaceAtAnother) {
    const DisplayScale one;
    const DisplayScale half = DisplayScale::FromQuarters(6);
    const DisplayScale two = DisplayScale::FromQuarters(8);
    // At 100 % a pixel is 15 twips both ways, as it always was.
    EXPECT_EQ(KeptTwips(100, one), 1500);
    EXPECT_EQ(ScreenPixelsOfKeptTwips(1500, one), 100);
    EXPECT_EQ(ScreenPixelsOfKeptTwips(1507, one), 100);  // 100.47
    EXPECT_EQ(ScreenPixelsOfKeptTwips(-1500, one), -100);
    // Kept at 100 %, shown at 200 % and 150 %: the same place, scaled.
    EXPECT_EQ(ScreenPixelsOfKeptTwips(1500, two), 200);
    EXPECT_EQ(ScreenPixelsOfKeptTwips(1500, half), 150);
    // Kept at 200 %: what 100 % keeps for the same place.
    EXPECT_EQ(KeptTwips(200, two), 1500);
    EXPECT_EQ(KeptTwips(-200, two), -1500);
    EXPECT_EQ(KeptTwips(150, half), 1500);
}

}  // namespace
}  // namespace tivolane
