// The pictures of the sound curves and the level meter.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "player/sound/sound_curves.h"

namespace tivolane {
namespace {

constexpr Colour kSkin = 0x00302010;
constexpr uint32_t kFourthByte = 0x5A000000;

// A background of the design's size whose pixels carry a fourth byte.
PixelBlock Background(int width = 290, int height = 23) {
    PixelBlock block = PixelBlock::Filled(width, height, kSkin);
    for (uint32_t& p : block.pixels) p |= kFourthByte;
    return block;
}

uint32_t Raw(const PixelBlock& block, int x, int y) {
    return block.pixels[static_cast<size_t>(y) * block.width + x];
}

Colour Blue(int g) { return static_cast<Colour>(0xFF0000 | (255 - g) << 8 | (255 - g)); }

TEST(SoundCurves, AxisAndTickDots) {
    PixelBlock background = Background();
    DrawCurveAxis(background);
    for (int y = 0; y < 23; ++y) EXPECT_EQ(background.At(12, y), kCurveAxisColour) << y;
    for (int y = 0; y < 23; ++y) {
        const bool dot = y == 0 || y == 4 || y == 8 || y == 14 || y == 18 || y == 22;
        EXPECT_EQ(background.At(13, y), dot ? kCurveAxisColour : kSkin) << y;
    }
    EXPECT_EQ(Raw(background, 12, 5) & 0xFF000000, kFourthByte);
}

TEST(SoundCurves, SilenceShowsOnlyTheCentreLine) {
    const PixelBlock background = Background();
    PixelBlock frame;
    ComposeCurveFrame(background, Spectrum{}, Spectrum{}, frame);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 290; ++x) {
            const bool centre = y == 11 && x >= 12 && x < 276;
            ASSERT_EQ(Raw(frame, x, y),
                      centre ? (kFourthByte | PixelOf(kCurveCentreColour)) : Raw(background, x, y))
                << x << "," << y;
        }
    }
}

TEST(SoundCurves, BarsGrowFromTheCentreWithAFadeAndGreyEnds) {
    const PixelBlock background = Background();
    Spectrum left{}, right{};
    // Column 0 (x 20): left 30 -> 5 rows down; right 66 -> full 11 rows up.
    left[1] = 30;
    right[3] = 66;
    // Column 1 (x 22): later bins raise the bar only when they exceed it.
    left[5] = 12;  // 2
    left[6] = 17;  // 17/6 = 2.83 > 2 -> 3
    left[7] = 13;  // 13/6 = 2.17 > 3? no
    // Column 2 (x 24): above 66 the bar reaches the edge; the grey end stays.
    right[9] = 90;
    PixelBlock frame;
    ComposeCurveFrame(background, left, right, frame);
    // Column 0: rows 0..16 coloured, row 16 grey (L = 5), row 0 grey (R = 11).
    EXPECT_EQ(frame.At(20, 0), 0x00505050u);
    for (int j = 1; j <= 15; ++j) {
        if (j == 11) continue;  // under the centre line
        const int g = static_cast<int>(std::lround(255.0 / 11 * std::abs(j - 11)));
        EXPECT_EQ(frame.At(20, j), Blue(g)) << j;
    }
    EXPECT_EQ(frame.At(20, 10), Blue(23));
    EXPECT_EQ(frame.At(20, 16), 0x005B5B5Bu);  // round(20/11 x 6) + 80 = 91
    EXPECT_EQ(frame.At(20, 17), kSkin);
    EXPECT_EQ(Raw(frame, 20, 5) & 0xFF000000, kFourthByte);
    // Column 1: L = 3, R = 0.
    EXPECT_EQ(frame.At(22, 13), Blue(46));
    EXPECT_EQ(frame.At(22, 14), 0x005F5F5Fu);  // round(20/11 x 8) + 80 = 95
    EXPECT_EQ(frame.At(22, 15), kSkin);
    EXPECT_EQ(frame.At(22, 10), kSkin);
    // Column 2: full height up, grey end at row 0.
    EXPECT_EQ(frame.At(24, 0), 0x00505050u);
    // Odd columns keep the background.
    for (int j = 0; j < 23; ++j) {
        if (j != 11) {
            EXPECT_EQ(frame.At(21, j), kSkin) << j;
        }
    }
}

TEST(SoundCurves, TallerOrSmallerBoxesStayInside) {
    Spectrum loud{};
    loud.fill(90);  // 15 rows each way
    PixelBlock frame;
    ComposeCurveFrame(Background(290, 30), loud, loud, frame);
    EXPECT_EQ(frame.At(20, 26), Blue(255));  // beyond eleven rows: pure blue
    EXPECT_EQ(frame.At(20, 27), kSkin);
    EXPECT_EQ(frame.At(20, 22), 0x00505050u);  // the grey end stays at row 22
    for (const auto& [w, h] : {std::pair{10, 5}, std::pair{0, 0}, std::pair{25, 12}}) {
        ComposeCurveFrame(Background(w, h), loud, loud, frame);
        EXPECT_EQ(frame.width, w);
        EXPECT_EQ(frame.pixels.size(), static_cast<size_t>(w) * h);
    }
}

TEST(SoundCurves, MeterBarsFrameAndTarget) {
    const struct {
        double left, right;
        int leftEnd, rightEnd;  // first pixel column past the bar
    } cases[] = {{0, 0, 0, 0}, {32768, 16384, 42, 21}, {1000, 35000, 1, 45}};
    for (const auto& c : cases) {
        PixelBlock meter = PixelBlock::Filled(45, 22, kSkin);
        DrawMeter(meter, c.left, c.right, std::nullopt);
        for (int x = 1; x < 45; ++x) {
            ASSERT_EQ(meter.At(x, 12), x < c.leftEnd ? kMeterBarColour : kSkin) << x;
            ASSERT_EQ(meter.At(x, 10), x < c.rightEnd ? kMeterBarColour : kSkin) << x;
            for (int y : {9, 11, 13}) ASSERT_EQ(meter.At(x, y), kMeterFrameColour);
            for (int y : {0, 8, 14, 21}) ASSERT_EQ(meter.At(x, y), kSkin);
        }
        for (int y = 9; y <= 13; ++y) EXPECT_EQ(meter.At(0, y), kMeterFrameColour);
        EXPECT_EQ(meter.At(0, 14), kSkin);
    }
    PixelBlock meter = PixelBlock::Filled(45, 22, kSkin);
    DrawMeter(meter, 0, 0, 60);  // 60 x 273 = 16380 -> column 21
    for (int y : {0, 5, 21}) EXPECT_EQ(meter.At(21, y), kMeterFrameColour);
    EXPECT_EQ(meter.At(20, 5), kSkin);
    DrawMeter(meter, 0, 0, 128);  // 34944 -> column 45: outside, nothing drawn
    EXPECT_EQ(meter.At(44, 5), kSkin);
}

}  // namespace
}  // namespace tivolane
