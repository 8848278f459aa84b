/*
 * Tests MainTick, which on each Tick polls the engine's position and the keys the host reports as
 * held. It acts through Transport and Commands, and the host records each action it receives as a
 * string in host.actions. The fixture wires them all to one PlayerState, a FakeEngine and a
 * FakeView, and SetUp starts every test with 100 s of active media playing. A test sets the held
 * keys, the position or the wheel, calls Tick one or more times, and checks the state, the engine
 * or the recorded actions.
 */
#include "player/playback/main_tick.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

using testing::FakeView;
using testing::FakeEngine;
using testing::FakePlayerPorts;

// Declaration order is the build order: transport needs state, engine and buttons, and both
// commands and tick need transport.
struct MainTickTest : ::testing::Test {
    PlayerState state;
    FakeEngine engine;
    FakeView buttons;
    FakePlayerPorts host;
    Transport transport{state, engine, buttons};
    Commands commands{state, host.CommandPortsWith(transport, buttons)};
    MainTick tick{state, transport, host.TickPortsWith(buttons, commands)};

    // Duration is set both in the state and in the engine.
    void SetUp() override {
        state.media.Duration = engine.duration = 100;
        state.media.MediaActive = true;
        state.transport.Paused = false;
        state.transport.Playing = true;
    }
};

// At 99.9 s the file has not ended, so the next key acts; with one entry it plays entry 1. At 100
// s, host.endsTick stops the tick right after "end of file", and the held key waits for a later
// tick.
TEST_F(MainTickTest, TheEndOfTheFileHandsOverToThePlaylistAndMayEndTheTick) {
    state.options.KeyNext = 'N';
    host.keys = {'N'};
    engine.position = 99.9;
    tick.Tick();
    EXPECT_EQ(host.actions, std::vector<std::string>{"play 1"}) << "before the end; one entry";
    host.actions.clear();
    host.entries = 3;
    engine.position = 100;
    host.endsTick = true;
    tick.Tick();
    EXPECT_EQ(host.actions, std::vector<std::string>{"end of file"}) << "the keys wait";
    host.actions.clear();
    host.endsTick = false;
    tick.Tick();
    EXPECT_EQ(host.actions, (std::vector<std::string>{"end of file", "play 1", "show playlist"}));
}

// Short MP3s and one-frame MPEGs: the engine gives no duration, or one the
// graph never reaches; their entries used to stay "Chargement" for ever.
TEST_F(MainTickTest, AGraphThatEndsEndsTheFileOnceAndNotWhileTheEntryStarts) {
    // Each case sets whether the media is active (so a duration is claimed), the position, whether
    // the graph reports its end and whether the entry is still starting. It then gives the number
    // of "end of file" actions expected.
    struct Case {
        const char* what;
        bool active;
        double position;
        bool graphEnds;
        bool starting;
        int endsOfFile;
    };
    const Case cases[] = {
        {"short of a claimed duration", true, 0.1, true, false, 1},
        {"without a duration", false, 0.1, true, false, 1},
        {"without a duration, still playing", false, 0.1, false, false, 0},
        {"graph end met while the entry starts", false, 0.1, true, true, 0},
        {"position end met while the entry starts", true, 100, false, true, 0},
    };
    // Two ticks per case: a graph end must give at most one "end of file". If the entry is still
    // starting, none is given until the start is over.
    for (const Case& c : cases) {
        state.media.MediaActive = c.active;
        engine.position = c.position;
        engine.endReached = c.graphEnds;
        host.entryStarting = c.starting;
        host.actions.clear();
        tick.Tick();
        tick.Tick();
        const auto ends = std::count(host.actions.begin(), host.actions.end(), "end of file");
        EXPECT_EQ(ends, c.endsOfFile) << c.what;
        if (c.starting) {
            host.entryStarting = false;
            tick.Tick();
            EXPECT_EQ(std::count(host.actions.begin(), host.actions.end(), "end of file"), 1)
                << c.what << ": handled once the start is over";
        }
    }
}

// Shift+Left sets A at 10 s. Shift+Right sets B at 20 s and jumps back to A at once.
TEST_F(MainTickTest, ABRepeatJumpsBackEachTimeThePositionPassesB) {
    engine.position = 10;
    host.keys = {kVkShift, kVkLeft};
    tick.Tick();
    EXPECT_EQ(state.transport.LoopStart, 10);
    engine.position = 20;
    host.keys = {kVkShift, kVkRight};
    tick.Tick();
    EXPECT_EQ(state.transport.LoopEnd, 20);
    EXPECT_EQ(engine.position, 10) << "Shift+Right jumps back at once";
    tick.Tick();  // still held: acted on once per press
    EXPECT_EQ(engine.position, 10);
    host.keys.clear();
    // With no key held, passing B at 20.5 s jumps back to A again.
    engine.position = 20.5;
    tick.Tick();
    EXPECT_EQ(engine.position, 10);
}

// Fast search held at 19 s with three notches passed B = 20 and jumped back
// to A while the key was still held; an arrow, Shift or Ctrl chosen as a
// control key also drove the rate and the A-B points while it acted.
TEST_F(MainTickTest, AKeyThatActsEndsTheTickBeforeTheCombinations) {
    // Each case assigns one control key, even an arrow, Shift or Ctrl, and holds it with keys that
    // would form a rate or A-B combination. WheelAccum 3 from 19 s would carry a search past B =
    // 20.
    const struct {
        const char* name;
        int32_t OptionsState::*key;
        int code;
        std::set<int> held;
    } cases[] = {
        {"search past B", &OptionsState::KeySearch, 'F', {'F'}},
        {"play/pause on Right", &OptionsState::KeyPlayPause, kVkRight, {kVkControl, kVkRight}},
        {"search on Shift", &OptionsState::KeySearch, kVkShift, {kVkShift, kVkLeft}},
        {"zoom on Ctrl", &OptionsState::KeyZoom, kVkControl, {kVkControl, kVkLeft}},
    };
    for (const auto& c : cases) {
        // SetUp runs again to restore the playing media between cases.
        SetUp();
        state.options = OptionsState{};
        state.options.*c.key = c.code;
        state.media.AudioOnly = false;
        state.transport.PlaybackRate = 1.0f;
        state.transport.LoopStart = 10;
        state.transport.LoopEnd = 20;
        state.transport.WheelAccum = 3;
        engine.position = 19;
        host.keys = c.held;
        tick.Tick();
        EXPECT_EQ(state.transport.LoopStart, 10) << c.name;
        EXPECT_FLOAT_EQ(state.transport.PlaybackRate, 1.0f) << c.name;
        // A, the rate and the position must all stay clear of the combinations' effects.
        EXPECT_NE(engine.position, 10) << c.name << ": no jump back to A";
    }
}

// The rate stops at 2.0 going up and at 0.1 going down. Left and Right held together put it back
// to 1.0.
TEST_F(MainTickTest, RateStepsStayWithinLimits) {
    engine.position = 1;
    host.keys = {kVkControl, kVkRight};
    for (int i = 0; i < 20; ++i) tick.Tick();
    EXPECT_DOUBLE_EQ(engine.rate, 2.0);
    for (int i = 0; i < 10; ++i) tick.Tick();
    EXPECT_DOUBLE_EQ(engine.rate, 2.0);
    host.keys = {kVkControl, kVkLeft};
    for (int i = 0; i < 60; ++i) tick.Tick();
    EXPECT_DOUBLE_EQ(engine.rate, 0.1);
    host.keys = {kVkLeft, kVkRight};
    tick.Tick();
    EXPECT_DOUBLE_EQ(engine.rate, 1.0);
}

// From 126, one notch up stops at the top, 128, and one notch down from 128 gives 123. With
// automatic volume on, the wheel moves AutoVolumeLevel instead of Volume, and each Tick consumes
// WheelDelta.
TEST_F(MainTickTest, WheelChangesVolumeOrAutomaticLevelAndZoomSteps) {
    engine.position = 1;
    state.volume.Volume = 126;
    state.transport.WheelDelta = 1;
    tick.Tick();
    EXPECT_EQ(state.volume.Volume, 128);
    EXPECT_EQ(engine.volume, 0);
    state.transport.WheelDelta = -1;
    tick.Tick();
    EXPECT_EQ(state.volume.Volume, 123);
    state.volume.AutoVolume = true;
    state.transport.WheelDelta = -1;
    tick.Tick();
    EXPECT_EQ(state.volume.Volume, 123);
    EXPECT_EQ(state.volume.AutoVolumeLevel, 98);
    EXPECT_EQ(state.transport.WheelDelta, 0);

    state.options.KeyZoom = 'Z';
    state.media.AudioOnly = false;
    host.keys = {'Z'};
    // With the zoom key held, three notches up and one down leave ZoomLevel at 100.
    for (int delta : {1, 1, 1, -1}) {
        state.transport.WheelDelta = delta;
        tick.Tick();
    }
    EXPECT_EQ(state.video.ZoomLevel, 100);
    EXPECT_FALSE(host.timersEnabled) << "the cursor and title timers rest while a key is held";
}

// Holding P pauses only once; the key must be released for a tick before the next press resumes
// playback. The stop key, held over two ticks, ends in the paused and stopped state, with "pause"
// as the engine's last call.
TEST_F(MainTickTest, PlayPauseKeyActsOncePerPressAndStopKeyPauses) {
    state.options.KeyPlayPause = 'P';
    state.options.KeyStop = 'S';
    engine.position = 30;
    host.keys = {'P'};
    tick.Tick();
    EXPECT_EQ(state.transport.Paused, StateBool(true));
    EXPECT_EQ(buttons.shown, "play both");
    tick.Tick();
    EXPECT_EQ(state.transport.Paused, StateBool(true)) << "held: no second action";
    host.keys.clear();
    tick.Tick();
    host.keys = {'P'};
    tick.Tick();
    EXPECT_EQ(state.transport.Paused, StateBool(false));
    EXPECT_EQ(state.transport.Playing, StateBool(true));

    host.keys = {'S'};
    tick.Tick();
    tick.Tick();
    EXPECT_EQ(state.transport.Paused, StateBool(true));
    EXPECT_EQ(state.transport.Playing, StateBool(false));
    EXPECT_EQ(engine.calls.back(), "pause");
}

// With the search key held, WheelAccum 2 moves the position from 30 to 32 s. Releasing the key
// ends the search and resumes playback with "run".
TEST_F(MainTickTest, FastSearchMovesByTheWheelAndResumesOnRelease) {
    state.options.KeySearch = 'F';
    engine.position = 30;
    host.keys = {'F'};
    state.transport.WheelAccum = 2;
    tick.Tick();
    EXPECT_EQ(state.media.Position, 32);
    EXPECT_EQ(state.transport.SearchActive, StateBool(true));
    host.keys.clear();
    tick.Tick();
    EXPECT_EQ(state.transport.SearchActive, StateBool(false));
    EXPECT_EQ(state.transport.Playing, StateBool(true));
    EXPECT_EQ(engine.calls.back(), "run");
}

// With no active media, even the end position and a held key lead to no action.
TEST_F(MainTickTest, NothingIsPolledWithoutActiveMedia) {
    state.media.MediaActive = false;
    engine.position = 100;
    state.options.KeyNext = 'N';
    host.keys = {'N'};
    tick.Tick();
    EXPECT_TRUE(host.actions.empty());
}

}  // namespace
}  // namespace tivolane
