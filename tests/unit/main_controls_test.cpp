#include "player/mainwindow/main_controls.h"

#include <gtest/gtest.h>

#include "player/mainwindow/main_buttons.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

constexpr Colour kEmpty = 0x00FFFFFF, kFilled = 0x0000FF00, kMark = 0x000080FF, kLine = 0x00404040;

// The rows of a block as characters: e empty, f filled, l line, m marker.
std::string Column(const PixelBlock& block, int x) {
    std::string rows;
    for (int y = 0; y < block.height; ++y) {
        const Colour c = block.At(x, y);
        rows += c == kEmpty ? 'e' : c == kFilled ? 'f' : c == kLine ? 'l' : c == kMark ? 'm' : '?';
    }
    return rows;
}

std::string Row(const PixelBlock& block, int y) {
    std::string columns;
    for (int x = 0; x < block.width; ++x) {
        const Colour c = block.At(x, y);
        columns += c == kEmpty ? 'e' : c == kFilled ? 'f' : c == kMark ? 'c' : '?';
    }
    return columns;
}

TEST(VolumeGauge, FillsFromTheLevelDownWithALineAboveAndTheTargetMarker) {
    // A 3 x 10 gauge: c = 8 rows of travel.
    const PixelBlock empty = PixelBlock::Filled(3, 10, kEmpty);
    const PixelBlock filled = PixelBlock::Filled(3, 10, kFilled);
    const PixelBlock marker = PixelBlock::Filled(2, 1, kMark);
    struct Case {
        double level;
        bool autoVolume;
        int autoLevel;
        std::string column0, column1;
    };
    const Case cases[] = {
        // e = round(128/128*8) = 8: from row 0; the line at level 130 lies above the top.
        {128, false, 0, "ffffffffff", "ffffffffff"},
        // e = 4: rows 4..9 filled; line at level 66 -> row round(62*10/128) = 5.
        {64, false, 0, "eeeeflffff", "eeeeflffff"},
        // Level 3 and below: no line; e = 0 -> rows 8 and 9 (the bottom edge) filled.
        {3, false, 0, "eeeeeeeeff", "eeeeeeeeff"},
        {0, false, 0, "eeeeeeeeff", "eeeeeeeeff"},
        // Automatic volume: the marker at x 1, row c - round(8*64/128) = 4.
        {0, true, 64, "eeeeeeeeff", "eeeemeeeff"},
        // A target at the top puts the marker on row 0.
        {0, true, 128, "eeeeeeeeff", "meeeeeeeff"},
    };
    for (const Case& c : cases) {
        PlayerState state;
        state.volume.AutoVolume = c.autoVolume;
        state.volume.AutoVolumeLevel = c.autoLevel;
        PixelBlock gauge;
        DrawVolumeGauge(gauge, {empty, filled, marker}, c.level, state);
        EXPECT_EQ(Column(gauge, 0), c.column0) << c.level;
        EXPECT_EQ(Column(gauge, 1), c.column1) << c.level;
    }
}

TEST(VolumeGauge, DamagedPicturesDrawNothingAndOutOfRangeLevelsStayInside) {
    PlayerState state;
    state.volume.AutoVolume = true;
    state.volume.AutoVolumeLevel = 1000;  // far above: the marker is clipped, not written outside
    const PixelBlock empty = PixelBlock::Filled(3, 10, kEmpty);
    const PixelBlock marker = PixelBlock::Filled(13, 3, kMark);
    PixelBlock gauge;
    DrawVolumeGauge(gauge, {empty, PixelBlock{}, marker}, 500, state);
    EXPECT_EQ(gauge.width, 3);
    DrawVolumeGauge(gauge, {PixelBlock{}, empty, marker}, 64, state);
    EXPECT_EQ(gauge.width, 0);
}

TEST(GaugeAndBarScales, PointerPositionsBecomeLevelsAndSeconds) {
    EXPECT_DOUBLE_EQ(GaugeLevelAt(0, 39), 128);
    EXPECT_DOUBLE_EQ(GaugeLevelAt(39, 39), 0);
    EXPECT_NEAR(GaugeLevelAt(38, 39), 3.28, 0.01);
    EXPECT_DOUBLE_EQ(GaugeLevelAt(5, 0), 0);
    // A press takes the level as it is; a move or release, which may come from
    // outside while the gauge holds the pointer, is held to the gauge.
    const struct {
        GaugeEvent event;
        int y;
        double level;
    } pointer[] = {
        {GaugeEvent::Press, 13, 128 - 13 * 128 / 39.0},
        {GaugeEvent::MoveOrRelease, 13, 128 - 13 * 128 / 39.0},
        {GaugeEvent::Press, -39, 256},
        {GaugeEvent::MoveOrRelease, -39, 128},
        {GaugeEvent::MoveOrRelease, 50, 0},
    };
    for (const auto& p : pointer) {
        EXPECT_DOUBLE_EQ(GaugePointerLevel(p.event, p.y, 39), p.level) << p.y;
    }
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(0, 359, 180), 0);
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(359, 359, 180), 180);
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(-20, 359, 359), -20);  // a captured pointer left of the bar
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(10, 0, 180), 0);
}

class ProgressBarTest : public ::testing::Test {
  protected:
    // A 10 x 3 bar with a 3 x 1 cursor drawn on its middle row.
    const PixelBlock empty = PixelBlock::Filled(10, 3, kEmpty);
    const PixelBlock filled = PixelBlock::Filled(10, 3, kFilled);
    const PixelBlock cursor = PixelBlock::Filled(3, 1, kMark);
    PixelBlock bar;
    PlayerState state;

    bool Draw(double seconds) {
        return DrawProgressBar(bar, {empty, filled, cursor}, seconds, state);
    }
};

TEST_F(ProgressBarTest, FillsForwardEmptiesWhenGoingBackAndCentresTheCursor) {
    state.media.Duration = 100;
    EXPECT_TRUE(Draw(40));  // the first drawing starts from the empty bar
    EXPECT_EQ(Row(bar, 0), "ffffeeeeee");
    EXPECT_EQ(Row(bar, 1), "fffccceeee");  // cursor from x - 1, y round((3 - 1) / 2)
    EXPECT_EQ(state.ui.ProgressDrawnPos, 40);
    EXPECT_FALSE(Draw(70));
    EXPECT_EQ(Row(bar, 0), "fffffffeee");
    EXPECT_EQ(Row(bar, 1), "ffffffccce");
    EXPECT_TRUE(Draw(20));  // back: emptied first
    EXPECT_EQ(Row(bar, 0), "ffeeeeeeee");
    EXPECT_EQ(Row(bar, 1), "fccceeeeee");
    EXPECT_FALSE(Draw(150));  // past the end: full, the cursor clipped at the right edge
    EXPECT_EQ(Row(bar, 0), "ffffffffff");
    EXPECT_EQ(Row(bar, 1), "fffffffffc");
    EXPECT_EQ(state.ui.ProgressDrawnPos, 150);
}

TEST_F(ProgressBarTest, NothingIsDrawnWithoutADuration) {
    for (const double duration : {0.0, -1.0}) {
        state.media.Duration = duration;
        EXPECT_FALSE(Draw(10));
        EXPECT_EQ(bar.width, 0);
        EXPECT_EQ(state.ui.ProgressDrawnPos, 0);
    }
    EXPECT_EQ(ProgressFilledWidth(50, 0, 359), 0);
    EXPECT_EQ(ProgressFilledWidth(90, 180, 359), 180);  // 179.5 halves to even
    EXPECT_EQ(ProgressFilledWidth(-3, 180, 359), 0);
}

TEST(FineSeek, CreepsOneHundredthOfTheWayTowardThePointer) {
    struct Case {
        double position, pointer;
        int32_t target;
    };
    const Case cases[] = {
        {100, 0, 99},    // 100 - 100 / 100
        {0, 100, 1},     // toward the right
        {10, 30, 10},    // 10.2 rounds back to 10: a short distance does not move
        {50, 50.4, 50},  // the pointer is taken in whole seconds
        {250, 50, 248},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FineSeekTarget(c.position, c.pointer), c.target)
            << c.position << " " << c.pointer;
    }
}

TEST(HoverMarks, RedrawOnlyWhenTheHoverStateChanges) {
    HoverMarks marks;
    // Over button 3: hover drawn once, not again on the next move.
    EXPECT_EQ(marks.MouseMove(3, true), 1);
    EXPECT_EQ(marks.MouseMove(3, true), std::nullopt);
    // Straight onto button 5: the move's target is not button 3 any more.
    EXPECT_EQ(marks.MouseMove(3, false), 0);
    EXPECT_EQ(marks.MouseMove(5, true), 1);
    // Back onto 3: 5 goes normal, 3 hover; moving on 3 again draws nothing.
    EXPECT_EQ(marks.MouseMove(5, false), 0);
    EXPECT_EQ(marks.MouseMove(3, true), 1);
    EXPECT_EQ(marks.MouseMove(3, true), std::nullopt);
    // Away from every button: drawn normal once.
    EXPECT_EQ(marks.MouseMove(3, false), 0);
    EXPECT_EQ(marks.MouseMove(3, false), std::nullopt);
    // A button never tracked starts unmarked: the first move away draws it normal.
    EXPECT_EQ(marks.MouseMove(9, false), 0);
    EXPECT_EQ(marks.MouseMove(-1, true), std::nullopt);
    EXPECT_EQ(marks.MouseMove(10, true), std::nullopt);
}

}  // namespace
}  // namespace tivolane
