/*
 * Checks the option toggles that flip player flags. Turning shutdown-at-end on asks first and
 * clears the alarm and the loop, while turning the alarm on clears the shutdown without asking.
 * Full screen at start only moves when no video is showing, and the screenshot format follows
 * whichever of the two tick boxes was clicked.
 */
#include "player/options/option_toggles.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(OptionToggles, ShutdownAsksBeforeTurningOnAndThenClearsAlarmAndLoop) {
    TextTables texts;
    FillTexts(texts, kEnglish);
    // Both answers are tried. A no leaves the shutdown off and the alarm and loop on; a yes turns
    // the shutdown on and clears both. The answer reports the shutdown change and which flags are
    // still on.
    for (bool yes : {false, true}) {
        PlayerState state;
        state.alarm.AlarmOn = true;
        state.playlist.LoopPlaylist = true;
        std::string asked;
        const ShutdownAnswer answer = ToggleShutdownAtEnd(
            state, texts, [&](const std::string& message, const std::string& title) {
                asked = title + "|" + message;
                return yes;
            });
        // The title and message come from the English text table and are joined with a bar, so one
        // comparison checks both.
        EXPECT_EQ(asked,
                  "Be careful|This function, will extinguish your computer, at the end of "
                  "the playlist.\r\nAre you sure ?");
        EXPECT_EQ(answer.changed, yes);
        EXPECT_EQ(static_cast<bool>(state.playlist.ShutdownAtEnd), yes);
        EXPECT_EQ(static_cast<bool>(state.alarm.AlarmOn), !yes);
        EXPECT_EQ(static_cast<bool>(state.playlist.LoopPlaylist), !yes);
        EXPECT_EQ(answer.alarm, !yes);
        EXPECT_EQ(answer.loop, !yes);
    }
    PlayerState on;
    on.playlist.ShutdownAtEnd = true;
    bool asked = false;
    const ShutdownAnswer off =
        ToggleShutdownAtEnd(on, texts, [&](auto&, auto&) { return asked = true; });
    EXPECT_FALSE(asked);
    EXPECT_TRUE(off.changed);
    EXPECT_FALSE(off.shutdown);
}

TEST(OptionToggles, TheAlarmClearsTheShutdownWithoutAskingAndRearms) {
    PlayerState state;
    state.playlist.ShutdownAtEnd = true;
    state.alarm.AlarmFired = true;
    // The first toggle returns true and clears both the shutdown and AlarmFired. The second
    // returns false and does not bring the shutdown back.
    EXPECT_TRUE(ToggleAlarm(state));
    EXPECT_FALSE(state.playlist.ShutdownAtEnd);
    EXPECT_FALSE(state.alarm.AlarmFired);
    EXPECT_FALSE(ToggleAlarm(state));
    EXPECT_FALSE(state.playlist.ShutdownAtEnd);
}

TEST(OptionToggles, FullScreenAtStartMovesTheFlagOnlyWithoutAPicture) {
    PlayerState state;
    EXPECT_TRUE(ToggleStartFullScreen(state));
    EXPECT_TRUE(state.video.FullScreen);
    EXPECT_FALSE(ToggleStartFullScreen(state));
    EXPECT_FALSE(state.video.FullScreen);
    // A video shown in its window stays windowed, and the flag says so.
    state.media.MediaActive = true;
    state.media.AudioOnly = false;
    EXPECT_TRUE(ToggleStartFullScreen(state));
    EXPECT_FALSE(state.video.FullScreen);
}

TEST(OptionToggles, TheTwoScreenshotBoxesAlwaysDiffer) {
    struct Case {
        bool jpgBox;
        bool tickedNow;
        bool jpeg;
    };
    // Each case starts CaptureJpeg opposite to the expected result, so the flag must change. JPEG
    // is chosen exactly when jpgBox equals tickedNow: ticking the jpg box or unticking the other
    // gives JPEG.
    for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, true, true},
                         Case{true, false, false}}) {
        OptionsState options;
        options.CaptureJpeg = !c.jpeg;
        EXPECT_EQ(ChooseScreenshotFormat(options, c.jpgBox, c.tickedNow), c.jpeg);
        EXPECT_EQ(static_cast<bool>(options.CaptureJpeg), c.jpeg);
    }
}

}  // namespace
}  // namespace tivolane
