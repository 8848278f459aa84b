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
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(0, 359, 180), 0);
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(359, 359, 180), 180);
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(-20, 359, 359), -20);  // a captured pointer left of the bar
    EXPECT_DOUBLE_EQ(ProgressSecondsAt(10, 0, 180), 0);
}

TEST(GaugeVolume, ClampsTheLevelAndLeavesTheVolumeToTheAutomaticOne) {
    struct Case {
        bool autoVolume;
        double level;
        int volume, autoLevel;
        bool changed;
    };
    const Case cases[] = {
        {false, 127.6, 128, 100, true}, {false, 140, 128, 100, true},
        {false, -5, 0, 100, true},      {false, 64.5, 64, 100, true},  // halves to even
        {true, 140, 50, 128, false},    {true, 30.2, 50, 30, false},
    };
    for (const Case& c : cases) {
        PlayerState state;
        state.volume.Volume = 50;
        state.volume.AutoVolume = c.autoVolume;
        EXPECT_EQ(SetVolumeFromGauge(state, c.level), c.changed) << c.level;
        EXPECT_EQ(state.volume.Volume, c.autoVolume ? 50 : c.volume) << c.level;
        EXPECT_EQ(state.volume.AutoVolumeLevel, c.autoLevel) << c.level;
    }
    PlayerState state;
    EXPECT_TRUE(ToggleAutoVolume(state));
    EXPECT_EQ(state.volume.AutoVolumeLevel, 60);
    EXPECT_FALSE(ToggleAutoVolume(state));
    EXPECT_EQ(state.volume.AutoVolumeLevel, 100);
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

class FakeButtonsHost : public MainButtonsHost {
  public:
    std::string AskFileToOpen() override {
        calls.push_back("dialog");
        return chosen;
    }
    void OpenMediaPath(const std::string& path) override { calls.push_back("open " + path); }
    void SetMainTimers(bool enabled) override {
        calls.push_back(enabled ? "timers on" : "timers off");
    }
    void LetPendingEventsRun() override {}
    int EntryCount() override { return entries; }
    void PlayEntry(int index) override { calls.push_back("play " + std::to_string(index)); }
    bool PlaylistWindowVisible() override { return playlistVisible; }
    void ShowPlaylistWindow() override { calls.push_back("show playlist"); }
    void HidePlaylistWindow() override { calls.push_back("hide playlist"); }
    void DragMainWindow() override { calls.push_back("dock"); }
    void MinimiseMainWindow() override { calls.push_back("minimise"); }
    void EnterFullScreen() override { calls.push_back("full screen"); }
    void ShowWindowed() override { calls.push_back("windowed"); }
    bool LoadComplete() override { return loaded; }
    void QuitPlayer() override { calls.push_back("quit"); }

    std::string chosen;
    int entries = 1;
    bool playlistVisible = false;
    bool loaded = true;
    std::vector<std::string> calls;
};

// A player with its transport and a recording host, for clicking buttons.
struct ButtonsRig {
    PlayerState state;
    testing::FakeEngine engine;
    testing::FakeButtons shown;
    Transport transport{state, engine, shown};
    FakeButtonsHost host;

    void Click(int index) { ClickMainButton(index, state, transport, host); }
};

std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const auto& call : calls) text += (text.empty() ? "" : ", ") + call;
    return text;
}

TEST(MainButtons, EachClickActsOnlyWhenItsConditionsHold) {
    struct Case {
        const char* name;
        int index;
        bool mediaActive, audioOnly, fullScreen, playlistVisible, loaded;
        int entries;
        std::string calls;
    };
    const Case cases[] = {
        {"previous, loaded", 1, true, true, false, false, true, 3, "play 1, show playlist"},
        {"next, one entry", 2, true, true, false, false, true, 1, "play 3"},
        {"next, nothing loaded", 2, false, true, false, false, true, 3, "show playlist"},
        {"next in full screen", 2, true, true, true, false, true, 3, "play 3"},
        {"playlist shown", 6, true, true, false, true, true, 3, "hide playlist"},
        {"playlist hidden", 6, false, true, false, false, true, 0, "dock, show playlist"},
        {"minimise, loaded", 7, true, true, false, false, true, 1, "minimise, hide playlist"},
        {"minimise, nothing loaded", 7, false, true, false, false, true, 1, ""},
        {"full screen, audio", 8, true, true, false, false, true, 1, ""},
        {"full screen, video", 8, true, false, false, false, true, 1, "full screen"},
        {"windowed again", 8, true, false, true, false, true, 1, "windowed"},
        {"close while loading", 9, false, true, false, false, false, 1, ""},
        {"close", 9, false, true, false, false, true, 1, "quit"},
        {"no such button", 10, true, false, false, false, true, 1, ""},
    };
    for (const Case& c : cases) {
        ButtonsRig rig;
        PlayerState& state = rig.state;
        FakeButtonsHost& host = rig.host;
        state.playlist.CurrentIndex = 2;
        state.media.MediaActive = c.mediaActive;
        state.media.AudioOnly = c.audioOnly;
        state.video.FullScreen = c.fullScreen;
        state.video.ZoomLevel = 3;
        host.entries = c.entries;
        host.playlistVisible = c.playlistVisible;
        host.loaded = c.loaded;
        rig.Click(c.index);
        EXPECT_EQ(Joined(host.calls), c.calls) << c.name;
        EXPECT_TRUE(static_cast<bool>(state.alarm.StopVolumeRamp)) << c.name;
        if (c.index == 8 && c.calls == "full screen") {
            EXPECT_EQ(state.video.ZoomLevel, 0);
        }
        if (c.index == 9) {
            EXPECT_EQ(static_cast<bool>(state.transport.Quitting), c.calls == "quit");
        }
    }
}

TEST(MainButtons, CloseActsOnceAndTransportButtonsFollowTheirRules) {
    ButtonsRig rig;
    PlayerState& state = rig.state;
    rig.Click(9);
    rig.Click(9);
    EXPECT_EQ(Joined(rig.host.calls), "quit");

    // Without a file, play and pause do nothing and stop only pauses.
    state = PlayerState{};
    state.media.MediaActive = false;
    state.transport.Paused = false;
    rig.Click(3);
    rig.Click(4);
    EXPECT_FALSE(static_cast<bool>(state.transport.Paused));
    rig.Click(5);
    EXPECT_TRUE(static_cast<bool>(state.transport.Paused));

    rig.engine.loaded = true;
    rig.engine.duration = 10;
    state.media.MediaActive = true;
    state.media.Duration = 10;
    state.media.Position = 4;
    rig.Click(3);
    EXPECT_TRUE(static_cast<bool>(state.transport.Playing));
    EXPECT_FALSE(static_cast<bool>(state.transport.Paused));
    EXPECT_EQ(rig.shown.shown, "pause both");
    rig.Click(4);
    EXPECT_TRUE(static_cast<bool>(state.transport.Paused));
    EXPECT_EQ(rig.shown.shown, "play both");
}

TEST(MainButtons, OpenStopsTheTimersAndOpensOnlyANewChoice) {
    struct Case {
        std::string chosen;
        int entries;
        std::string calls;
    };
    const Case cases[] = {
        {"", 1, "timers off, dialog, timers on"},
        {"C:\\m\\a.mp3", 1, "timers off, dialog, timers on"},  // already open
        {"C:\\m\\b.mp3", 2, "timers off, dialog, open C:\\m\\b.mp3, timers on, show playlist"},
    };
    for (const Case& c : cases) {
        ButtonsRig rig;
        rig.state.media.OpenPath = "C:\\m\\a.mp3";
        rig.host.chosen = c.chosen;
        rig.host.entries = c.entries;
        rig.Click(0);
        EXPECT_EQ(Joined(rig.host.calls), c.calls) << c.chosen;
        if (c.chosen == "C:\\m\\b.mp3") {
            EXPECT_EQ(rig.state.media.OpenPath, c.chosen);
            EXPECT_EQ(rig.state.media.OpenFileTitle, "b.mp3");
        }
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
