/*
 * Drives the progress bar's mouse handlers against a fake host that logs each hold, play and draw
 * as text and takes the engine's position to be the last one asked for. The fixture starts a 200 s
 * file playing at 100 s with an A-B repeat from 10 to 20. A left press and each move hold the
 * engine on a whole second and draw the exact pointer, and the release plays from the last second.
 * A right drag steps back instead, and without a loaded file no handler does anything.
 */
#include "player/mainwindow/progress_seek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tivolane {
namespace {

// Records the calls; the engine's position is whatever was last asked for.
class FakeSeekHost : public SeekHost {
  public:
    explicit FakeSeekHost(PlayerState& state) : state_(state) {}
    void PauseAt(double s) override {
        engine = s;
        calls.push_back("hold " + Text(s));
    }
    void PlayFrom(double s) override {
        engine = s;
        calls.push_back("play " + Text(s));
    }
    void DrawProgress(double s) override { calls.push_back("draw " + Text(s)); }
    // The state's position changes only when the code under test asks for it, which is how the
    // release's 70 reaches state.media.Position.
    void ShowEnginePosition() override { state_.media.Position = engine; }
    void SetProgressTip(const std::string& text) override { tip = text; }
    void LetPendingEventsRun() override {}

    // Ten times the seconds, cut toward zero, so a log entry keeps one decimal: 40.4 s reads 404
    // and 61 s reads 610.
    static std::string Text(double s) { return std::to_string(static_cast<int>(s * 10)); }

    double engine = 0;
    std::string tip;
    std::vector<std::string> calls;

  private:
    PlayerState& state_;
};

class ProgressSeekTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state.media.MediaActive = true;
        state.media.Duration = 200;
        state.media.Position = host.engine = 100;
        state.transport.Paused = false;
        state.transport.Playing = true;
        state.transport.LoopStart = 10;
        state.transport.LoopEnd = 20;
    }
    PlayerState state;
    FakeSeekHost host{state};
};

TEST_F(ProgressSeekTest, LeftDragHoldsAtEachPositionAndTheReleasePlaysFromThere) {
    ProgressMouseMove(state, host, 0, 30.4);  // hovering only moves the tip
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.tip, "0h00m30s");  // the short form, whole seconds
    EXPECT_EQ(state.transport.LoopEnd, 20);

    ProgressMouseDown(state, host, 1, 40.4);
    EXPECT_EQ(state.transport.LoopStart, 0);  // a left press ends the A-B repeat
    EXPECT_EQ(state.transport.LoopEnd, 0);
    state.transport.LoopStart = 5;  // set again meanwhile: the drag leaves it
    state.transport.LoopEnd = 8;
    ProgressMouseMove(state, host, 1, 60.6);
    ProgressMouseUp(state, host, 1, 70.5);
    EXPECT_EQ(state.transport.LoopEnd, 8);
    // The held seconds are rounded, not cut: 60.6 becomes 61 and 70.5 becomes 70, a half going to
    // the even second.
    const std::vector<std::string> expected = {"hold 400", "draw 404", "hold 610", "draw 606",
                                               "play 700"};
    EXPECT_EQ(host.calls, expected);  // the bar shows the exact pointer, the engine whole seconds
    EXPECT_EQ(state.media.Position, 70);
    EXPECT_FALSE(static_cast<bool>(state.transport.Paused));
    EXPECT_TRUE(static_cast<bool>(state.transport.Playing));
}

TEST_F(ProgressSeekTest, RightDragCreepsAHundredthOfTheWayPerMove) {
    ProgressMouseDown(state, host, 2, 0);  // 100 -> 99
    ProgressMouseMove(state, host, 2, 0);  // 99 -> 98.01 -> 98
    ProgressMouseMove(state, host, 2, 0);
    ProgressMouseUp(state, host, 2, 0);  // plays from one more step
    // Each step takes a hundredth off and keeps the whole second below: 98 - 0.98 = 97.02 gives
    // 97, then 97 - 0.97 = 96.03 gives 96.
    const std::vector<std::string> expected = {"hold 990", "draw 990", "hold 980", "draw 980",
                                               "hold 970", "draw 970", "play 960"};
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(state.transport.LoopStart, 10);  // only a left press ends the A-B repeat
}

TEST_F(ProgressSeekTest, NothingHappensWithoutALoadedFile) {
    state.media.MediaActive = false;
    ProgressMouseDown(state, host, 1, 50);
    ProgressMouseMove(state, host, 1, 60);
    ProgressMouseUp(state, host, 1, 60);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(state.transport.LoopEnd, 20);
    EXPECT_TRUE(static_cast<bool>(state.transport.Playing));
    EXPECT_FALSE(static_cast<bool>(state.transport.Paused));
}

}  // namespace
}  // namespace tivolane
