// The full-screen control bar's layout, hit tests, progress arithmetic and
// hover pictures.
#include "player/video/control_bar.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

// Sets up a 1280-wide bar with a 151-pixel time field, checks where each piece lands, then
// hit-tests points against the buttons.
TEST(ControlBar, LaysOutToTheWidthAndFindsTheButtons) {
    const ControlBarLayout bar = LayOutControlBar(1280, 151);
    EXPECT_EQ(bar.progress, (VideoRect{0, 4, 1280, 12}));
    EXPECT_EQ(bar.plate.width, 1280);
    // (1280 - 249 - 151) / 2 = 440: previous at 440, play and pause on one spot.
    EXPECT_EQ(bar.buttons[kBarPrevious].left, 440);
    EXPECT_EQ(bar.buttons[kBarPlay], bar.buttons[kBarPause]);
    EXPECT_EQ(bar.buttons[kBarStop].left, 632);
    // The time field starts 20 pixels after the 249-pixel transport span, at 709.
    EXPECT_EQ(bar.time.left, 440 + 249 + 20);
    // Leave sits 48 + 5 = 53 pixels in from the right edge, at 1227.
    EXPECT_EQ(bar.buttons[kBarLeave].left, 1280 - 48 - 5);
    struct Case {
        int x, y;
        bool pauseShown;
        std::optional<int> button;
    };
    // Play and pause share one rectangle, so at (505, 40) pauseShown alone picks which one is
    // reported. The points (700, 10) and (490, 40) land on no button and give nullopt.
    const Case cases[] = {
        {441, 33, true, kBarPrevious}, {505, 40, true, kBarPause},    {505, 40, false, kBarPlay},
        {10, 40, true, kBarPlaylist},  {70, 40, true, kBarOpen},      {1230, 40, true, kBarLeave},
        {700, 10, true, std::nullopt}, {490, 40, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarButtonAt(bar, c.x, c.y, c.pauseShown), c.button) << c.x << "," << c.y;
}

// Below 620 pixels the transport buttons kept their design place instead.
TEST(ControlBar, TheTransportButtonsAndTheTimeAreCentredAtEveryWidth) {
    struct Case {
        int width, timeWidth, previous;
    };
    // Previous sits at (width - 249 - timeWidth) / 2. With width 500 and a 100-pixel field that is
    // 75.5, rounded to 76; width 350 gives -25, which puts the span off the left edge.
    const Case cases[] = {
        {1280, 151, 440}, {620, 151, 110}, {619, 151, 110},  // 109.5: halves to even
        {600, 151, 100},  {500, 100, 76},  {350, 151, -25},
    };
    for (const Case& c : cases) {
        const ControlBarLayout bar = LayOutControlBar(c.width, c.timeWidth);
        EXPECT_EQ(bar.buttons[kBarPrevious].left, c.previous) << c.width;
        EXPECT_EQ(bar.buttons[kBarStop].left, c.previous + 192) << c.width;
        EXPECT_EQ(bar.time.left, c.previous + 249 + 20) << c.width;
    }
}

TEST(ControlBar, ProgressReadsInSecondsAndDrawsThePlayedPart) {
    // The first and last pixels are border, so x 1 is second 0, and x 501, 500 pixels in, is half
    // of 50 s, which is 25.
    const ControlBarLayout bar = LayOutControlBar(1002, 100);  // 1000 pixels inside the border
    EXPECT_DOUBLE_EQ(BarSeconds(bar, 1, 50), 0);
    EXPECT_DOUBLE_EQ(BarSeconds(bar, 501, 50), 25);
    EXPECT_DOUBLE_EQ(BarSeconds(bar, 5000, 50), 50) << "held to the end";
    EXPECT_DOUBLE_EQ(BarSeconds(bar, 501, 0), 0) << "no duration";
    // PlayedWidth goes the other way: 12.5 of 50 s is a quarter of 1000 pixels, so 250. A position
    // of 80 s is held to 1000, and a zero duration draws nothing.
    EXPECT_EQ(PlayedWidth(bar, 12.5, 50), 250);
    EXPECT_EQ(PlayedWidth(bar, 80, 50), 1000);
    EXPECT_EQ(PlayedWidth(bar, 10, 0), 0);
}

TEST(ControlBar, PauseShowsWhilePlaying) {
    TransportState transport;
    transport.Paused = true;
    EXPECT_FALSE(PauseButtonShown(transport));
    transport.Paused = false;
    EXPECT_TRUE(PauseButtonShown(transport));
}

TEST(ControlBar, HoverTintsGreenButLeavesSaturatedPixels) {
    const std::vector<uint32_t> normal = {
        0x00000000u,  // black: + (10, 80, 10)
        0x0010FA20u,  // green byte 250 becomes 255
        0x00FF0000u,  // red at 255: unchanged
        0x7F0000FFu,  // blue at 255: unchanged
        0xAA405060u,  // the fourth byte is kept
    };
    const std::vector<uint32_t> hover = HoverPixels(normal);
    // Each byte except the fourth gains 10, 80 and 10, clamped at 255: 0x10 + 10 = 0x1A, and 0xFA
    // + 80 stops at 0xFF.
    EXPECT_EQ(hover[0], 0x000A500Au);
    EXPECT_EQ(hover[1], 0x001AFF2Au);
    // A pixel with any of its lower three bytes already at 255 comes back whole, with no tint on
    // its other bytes.
    EXPECT_EQ(hover[2], 0x00FF0000u);
    EXPECT_EQ(hover[3], 0x7F0000FFu);
    EXPECT_EQ(hover[4], 0xAA4AA06Au);
}

}  // namespace
}  // namespace tivolane
