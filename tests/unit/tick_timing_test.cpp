/*
 * Checks that TickTiming collects durations in windows of a fixed count. When a window fills, it
 * sends one trace line with its name, the upper median, the mean and the longest. The fixture
 * captures trace lines through SetTraceSink and removes the sink in TearDown, so no later test
 * writes into this fixture's vector.
 */
#include "player/core/tick_timing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/core/trace.h"

namespace tivolane {
namespace {

class TickTimingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { SetTraceSink(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(TickTimingTest, EveryWindowOfRunsGivesOneLineOfMedianMeanAndLongest) {
    TickTiming timing("main", 4);
    for (int64_t micros : {30, 10, 400, 20}) timing.Add(micros);
    // Sorted 10 20 30 400: the upper median 30, the mean 115, the longest 400.
    EXPECT_EQ(lines, std::vector<std::string>{"tick time main 30 115 400"});
    // The next window starts empty: its figures are its own.
    for (int64_t micros : {5, 5, 5}) timing.Add(micros);
    EXPECT_EQ(lines.size(), 1u);
    timing.Add(9);
    // The window is 5 5 5 9: upper median 5, mean 24 / 4 = 6, longest 9.
    EXPECT_EQ(lines.back(), "tick time main 5 6 9");
}

TEST_F(TickTimingTest, RunsWhileTheTraceIsOffAreNotCounted) {
    TickTiming timing("sound", 2);
    // With no sink the 1000 is dropped entirely, so it neither fills the window nor shows up in
    // the next line's figures.
    SetTraceSink(nullptr);
    timing.Add(1000);
    SetTraceSink([this](const std::string& line) { lines.push_back(line); });
    timing.Add(7);
    EXPECT_TRUE(lines.empty());
    timing.Add(3);
    // The window holds only 7 and 3: sorted 3 7, upper median 7, mean 5, longest 7.
    EXPECT_EQ(lines, std::vector<std::string>{"tick time sound 7 5 7"});
}

}  // namespace
}  // namespace tivolane
