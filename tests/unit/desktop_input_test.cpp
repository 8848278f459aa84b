// The wheel's notches as the main tick reads them, and the media keys.
#include "player/desktop/desktop_input.h"

#include <gtest/gtest.h>

#include "player/core/commands.h"

namespace tivolane {
namespace {

// Each call sets WheelDelta to the sign of its amount, or 0 for a zero amount. WheelAccum moves
// one notch in the turn's direction for each nonzero call, whatever the amount's size, and any
// turn clears KeyHeld.
TEST(WheelTurned, NotchesBetweenTwoTicksCountOnceInDeltaAndEachInTheSum) {
    TransportState transport;
    transport.KeyHeld = true;
    WheelTurned(transport, 120);
    WheelTurned(transport, 240);  // a fast wheel's bigger amount is still one notch
    EXPECT_EQ(transport.WheelDelta, 1);
    EXPECT_EQ(transport.WheelAccum, 2);
    EXPECT_FALSE(static_cast<bool>(transport.KeyHeld));
    EXPECT_FALSE(static_cast<bool>(transport.Paused));
    WheelTurned(transport, -120);
    EXPECT_EQ(transport.WheelDelta, -1);
    EXPECT_EQ(transport.WheelAccum, 1);
    WheelTurned(transport, 0);
    EXPECT_EQ(transport.WheelDelta, 0);
    EXPECT_EQ(transport.WheelAccum, 1);
}

TEST(MediaKeyCommand, EachKeyRunsItsButtonsCommand) {
    TransportState playing;
    playing.Playing = true;
    playing.Paused = false;
    TransportState paused;
    paused.Playing = false;
    paused.Paused = true;
    // PlayPause depends on the state: a playing transport gets pause and a paused one gets play.
    // The other keys map directly to their own commands.
    EXPECT_EQ(MediaKeyCommand(MediaKey::PlayPause, playing), kCommandPause);
    EXPECT_EQ(MediaKeyCommand(MediaKey::PlayPause, paused), kCommandPlay);
    EXPECT_EQ(MediaKeyCommand(MediaKey::Stop, playing), kCommandStop);
    EXPECT_EQ(MediaKeyCommand(MediaKey::Next, paused), kCommandNext);
    EXPECT_EQ(MediaKeyCommand(MediaKey::Previous, paused), kCommandPrevious);
}

}  // namespace
}  // namespace tivolane
