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
