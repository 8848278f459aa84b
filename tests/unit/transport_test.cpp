/*
 * Drives a Transport against a fake engine and fake buttons over a shared PlayerState. The cases
 * check the volume mapping, clamped play positions, pause and stop without media, and rounded
 * playback rates.
 */
#include "player/playback/transport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

using testing::FakeView;
using testing::FakeEngine;

// Volume 0 to 128 maps linearly onto -5000 to 0 hundredths of a decibel and is clamped outside
// that range: 1 gives -5000 + 5000 / 128 = -4960.9, so -4961.
TEST(EngineVolume, HundredthsOfADecibelFromFullToSilent) {
    const struct {
        int volume;
        long attenuation;
    } cases[] = {{128, 0},     {64, -2500}, {0, -5000}, {200, 0},
                 {-10, -5000}, {1, -4961},  {120, -312}};  // -312.5 goes to the even neighbour
    for (const auto& c : cases) EXPECT_EQ(EngineVolume(c.volume), c.attenuation) << c.volume;
}

struct TransportTest : ::testing::Test {
    PlayerState state;
    FakeEngine engine;
    FakeView buttons;
    Transport transport{state, engine, buttons};
    void SetUp() override { state.media.Duration = 60; }
};

TEST_F(TransportTest, PlayFromLimitsThePositionAndActivates) {
    // The file is 60 seconds long, so 75 is cut to 60, and negative and NaN positions start from
    // 0.
    const struct { double asked, played; } cases[] = {{10, 10}, {-3, 0}, {75, 60}, {NAN, 0}};
    for (const auto& c : cases) {
        state.media.MediaActive = false;
        state.transport.Paused = true;
        transport.PlayFrom(c.asked);
        EXPECT_EQ(engine.position, c.played) << c.asked;
        EXPECT_EQ(state.media.MediaActive, StateBool(true));
        EXPECT_EQ(state.transport.Paused, StateBool(false));
        EXPECT_EQ(buttons.shown, "pause both");
    }
    // Only the first pass is checked here: the engine is stopped first and run third.
    EXPECT_EQ(engine.calls[0], "stop");
    EXPECT_EQ(engine.calls[2], "run");
}

TEST_F(TransportTest, PauseAtDoesNothingWithoutMediaAndReadsThePositionBack) {
    transport.PauseAt(5);
    EXPECT_TRUE(engine.calls.empty());
    state.media.MediaActive = true;
    transport.PauseAt(5);
    EXPECT_EQ(state.media.Position, 5);
    // The fake engine records the seek to 5 as 500.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"pause", "seek 500"}));
}

TEST_F(TransportTest, StopRewindsWithoutClearingMediaActive) {
    transport.StopMedia();
    EXPECT_TRUE(engine.calls.empty()) << "nothing loaded, nothing stopped";
    state.media.MediaActive = true;
    transport.StopButton();
    EXPECT_EQ(engine.position, 0);
    EXPECT_EQ(state.media.MediaActive, StateBool(true));
    EXPECT_EQ(state.transport.Paused, StateBool(true));
    EXPECT_EQ(state.alarm.StopVolumeRamp, StateBool(true));
    EXPECT_EQ(buttons.shown, "play main");
}

TEST_F(TransportTest, RateIsRoundedAndKeptWithinLimits) {
    transport.SetRate(1.5);
    // Without media the engine keeps its starting rate of 1.
    EXPECT_EQ(engine.rate, 1) << "no media, no rate";
    state.media.MediaActive = true;
    const struct {
        double asked, given;
    } cases[] = {{1.234, 1.23}, {0.05, 0.1}, {2.5, 2.0}, {NAN, 1.0}, {0.1, 0.1}};
    for (const auto& c : cases) {
        transport.SetRate(c.asked);
        EXPECT_DOUBLE_EQ(engine.rate, c.given) << c.asked;
        EXPECT_FLOAT_EQ(state.transport.PlaybackRate, static_cast<float>(c.given));
    }
}

}  // namespace
}  // namespace tivolane
