/*
 * Drives one SplashProgress through all its ticks. Ticks 1 to 40 set the bar's end to the tick
 * number and give no opacity. Ticks 41 to 91 lower the opacity by 5 from 250 to 0 without closing,
 * and tick 92 closes.
 */
#include "player/startup/splash.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

TEST(SplashProgress, FillsForFortyTicksThenFadesAndClosesOnTheNinetySecond) {
    SplashProgress progress;
    for (int tick = 1; tick <= 40; ++tick) {
        const auto step = progress.Tick();
        EXPECT_FALSE(step.close);
        EXPECT_FALSE(step.opacity.has_value()) << tick;
        EXPECT_EQ(step.barEnd, tick);
    }
    int expectedOpacity = 250;
    for (int tick = 41; tick <= 91; ++tick, expectedOpacity -= 5) {
        const auto step = progress.Tick();
        ASSERT_FALSE(step.close) << tick;
        EXPECT_EQ(step.opacity, expectedOpacity) << tick;
    }
    EXPECT_EQ(expectedOpacity, -5);
    EXPECT_TRUE(progress.Tick().close);
    EXPECT_EQ(progress.Counter() * SplashProgress::kIntervalMs, 4600);
}

}  // namespace
}  // namespace tivolane
