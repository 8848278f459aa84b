// The command layer: every action the main window's buttons, the keys and
// the tray ask for, with the rest of the player faked.
#include "player/core/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/mainwindow/main_buttons.h"
#include "player/playback/transport.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

// A player with its transport, real commands and a recording host, for
// clicking buttons.
struct ButtonsRig : testing::CommandsRig {
    // Clicks go through ClickMainButton with the rig's alarm state, which lets each case check
    // that the click ended the volume ramp.
    void Click(int index) { ClickMainButton(index, state.alarm, commands); }
};

// Joins the recorded actions with ", " so a whole sequence compares as one string; no actions give
// the empty string.
std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const auto& call : calls) text += (text.empty() ? "" : ", ") + call;
    return text;
}

// From the cases, the button indices are 0 open, 1 previous, 2 next, 3 play, 4 pause, 5 stop, 6
// playlist, 7 minimise, 8 full screen and 9 close; 10 is no button at all.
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
        testing::FakePlayerPorts& host = rig.host;
        // With the current entry at 2, previous plays 1 and next plays 3, even when the playlist
        // holds a single entry.
        state.playlist.CurrentIndex = 2;
        state.media.MediaActive = c.mediaActive;
        state.media.AudioOnly = c.audioOnly;
        state.video.FullScreen = c.fullScreen;
        // Starting the zoom at 3 lets the check below see the switch to full screen reset it to 0.
        state.video.ZoomLevel = 3;
        host.entries = c.entries;
        host.playlistVisible = c.playlistVisible;
        host.loaded = c.loaded;
        rig.Click(c.index);
        EXPECT_EQ(Joined(host.actions), c.calls) << c.name;
        // Every click, even on index 10, sets StopVolumeRamp.
        EXPECT_TRUE(static_cast<bool>(state.alarm.StopVolumeRamp)) << c.name;
        if (c.index == 8 && c.calls == "full screen") {
            EXPECT_EQ(state.video.ZoomLevel, 0);
        }
        if (c.index == 9) {
            // Quitting is set only when close runs with the player loaded; while loading, close
            // does nothing.
            EXPECT_EQ(static_cast<bool>(state.transport.Quitting), c.calls == "quit");
        }
    }
}

TEST(MainButtons, CloseActsOnceAndTransportButtonsFollowTheirRules) {
    ButtonsRig rig;
    PlayerState& state = rig.state;
    rig.Click(9);
    // The second close adds nothing, so only one quit is recorded.
    rig.Click(9);
    EXPECT_EQ(Joined(rig.host.actions), "quit");

    // Without a file, play and pause do nothing and stop only pauses.
    state = PlayerState{};
    state.media.MediaActive = false;
    state.transport.Paused = false;
    rig.Click(3);
    rig.Click(4);
    EXPECT_FALSE(static_cast<bool>(state.transport.Paused));
    rig.Click(5);
    EXPECT_TRUE(static_cast<bool>(state.transport.Paused));

    // With the fake engine loaded at duration 10 and the position at 4, play sets Playing and
    // clears Paused, and the shown button turns to pause.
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

// Only a non-empty path other than OpenPath is opened. The timers are stopped around the dialog
// whatever is chosen, and with two entries the playlist is shown after the open.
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
        EXPECT_EQ(Joined(rig.host.actions), c.calls) << c.chosen;
        if (c.chosen == "C:\\m\\b.mp3") {
            EXPECT_EQ(rig.state.media.OpenPath, c.chosen);
            // The title is the part of the path after its last backslash.
            EXPECT_EQ(rig.state.media.OpenFileTitle, "b.mp3");
        }
    }
}

TEST(Commands, VolumeTrayAndUnknownNumbers) {
    ButtonsRig rig;
    // 64.5 rounds half to even, to 64. The engine gets EngineVolume(64), while the gauge is drawn
    // at the unrounded 64.5.
    EXPECT_TRUE(rig.commands.Run(kCommandVolume, 64.5));
    EXPECT_EQ(rig.state.volume.Volume, 64);
    EXPECT_EQ(rig.engine.volume, EngineVolume(64)) << "the engine takes the new volume";
    EXPECT_EQ(rig.shown.gaugeDrawn, 1);
    EXPECT_EQ(rig.shown.gaugeLevel, 64.5) << "the gauge shows the level before rounding";
    EXPECT_TRUE(rig.commands.Run(kCommandAutoVolume));
    EXPECT_TRUE(static_cast<bool>(rig.state.volume.AutoVolume));
    EXPECT_EQ(rig.shown.gaugeDrawn, 2);
    EXPECT_EQ(rig.shown.autoVolumeTicks, std::vector<bool>{true}) << "the main window's indicator";
    // With auto-volume on, a new level only moves the target, so the gauge keeps drawing 64.
    EXPECT_TRUE(rig.commands.Run(kCommandVolume, 30.2));
    EXPECT_EQ(rig.shown.gaugeLevel, 64) << "only the target marker moves";
    EXPECT_TRUE(rig.commands.Run(kCommandRestore));
    EXPECT_TRUE(rig.commands.Run(kCommandContextMenu));
    // Numbers the command layer does not own are passed to the menu, and its answer is returned.
    // 555 is taken while 811 and 999999 are not, yet all three are recorded.
    EXPECT_TRUE(rig.commands.Run(555)) << "the menu's numbers go to the menu";
    EXPECT_FALSE(rig.commands.Run(811));
    EXPECT_FALSE(rig.commands.Run(999999));
    EXPECT_EQ(Joined(rig.host.actions),
              "restore, context menu, menu command 555, menu command 811, menu command 999999");
    // Run, unlike a button click, leaves StopVolumeRamp unset.
    EXPECT_FALSE(static_cast<bool>(rig.state.alarm.StopVolumeRamp)) << "only a button click ends the ramp";
}

TEST(Commands, FullScreenOverlaysAskThroughTheCommands) {
    ButtonsRig rig;
    // Outside full screen this first request records nothing. In full screen, 1 shows the overlay
    // playlist and 0 hides it.
    EXPECT_TRUE(rig.commands.Run(kCommandFullScreenPlaylist, 1));
    rig.state.video.FullScreen = true;
    EXPECT_TRUE(rig.commands.Run(kCommandFullScreenPlaylist, 1));
    EXPECT_TRUE(rig.commands.Run(kCommandFullScreenPlaylist, 0));
    EXPECT_TRUE(rig.commands.Run(kCommandPlayEntry, 2));
    EXPECT_EQ(Joined(rig.host.actions),
              "full-screen playlist, full-screen playlist hidden, play 2")
        << "the full-screen playlist shows only in full screen";
}

TEST(GaugeVolume, RoundsTheLevelAndLeavesTheVolumeToTheAutomaticOne) {
    struct Case {
        bool autoVolume;
        double level;
        int volume, autoLevel;
        bool changed;
    };
    // In manual mode the level is rounded half to even into Volume and true is returned. In auto
    // mode Volume stays 50, the rounded level becomes AutoVolumeLevel, and false is returned.
    const Case cases[] = {
        {false, 127.6, 128, 100, true}, {false, 0.4, 0, 100, true},
        {false, 64.5, 64, 100, true},  // halves to even
        {true, 127.6, 50, 128, false},  {true, 30.2, 50, 30, false},
    };
    for (const Case& c : cases) {
        PlayerState state;
        state.volume.Volume = 50;
        state.volume.AutoVolume = c.autoVolume;
        EXPECT_EQ(SetVolumeLevel(state.volume, c.level), c.changed) << c.level;
        EXPECT_EQ(state.volume.Volume, c.autoVolume ? 50 : c.volume) << c.level;
        EXPECT_EQ(state.volume.AutoVolumeLevel, c.autoLevel) << c.level;
    }
    PlayerState state;
    // Switching auto-volume on sets its level to 60 and returns true; switching it off restores
    // 100 and returns false.
    EXPECT_TRUE(ToggleAutoVolume(state.volume));
    EXPECT_EQ(state.volume.AutoVolumeLevel, 60);
    EXPECT_FALSE(ToggleAutoVolume(state.volume));
    EXPECT_EQ(state.volume.AutoVolumeLevel, 100);
}

// A close request from the system ends the player even before the start is
// over, keeps the options first, and ends it only once.
TEST(Commands, CloseRequestSavesThenQuitsOnce) {
    ButtonsRig rig;
    rig.host.loaded = false;
    // Even with loading unfinished, the close request saves the settings before quitting. Neither
    // the second request nor the close button adds anything after it.
    EXPECT_TRUE(rig.commands.Run(kCommandCloseRequest));
    EXPECT_TRUE(static_cast<bool>(rig.state.transport.Quitting));
    EXPECT_TRUE(rig.commands.Run(kCommandCloseRequest));
    rig.Click(9);
    EXPECT_EQ(Joined(rig.host.actions), "settings saved, quit");
}

}  // namespace
}  // namespace tivolane
