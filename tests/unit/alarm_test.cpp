/*
 * Tests the alarm's wake-up and its volume ramp against a host that records entry starts, volumes
 * set, gauge draws and the ramp timer. WakeUp starts entry 0 only once, turns the alarm and
 * automatic volume off and sets the volume to 0. Each RampTick then raises the volume by one and
 * draws the gauge. The ramp ends on the tick after the volume reaches 128, or on the tick after
 * StopVolumeRamp is set, which also restores automatic volume.
 */
#include "player/playback/alarm.h"

#include <gtest/gtest.h>

#include <vector>

namespace tivolane {
namespace {

// Records the entries started, the volumes the engine takes and the ramp timer.
struct RecordingAlarmHost : PlaylistControl, TransportControl, PlayerView, PlayerTimers {
    int Count() const override { return 1; }
    // Only starts of entry 0, the single entry Count reports, are counted.
    void PlayEntry(int index) override { starts += index == 0; }
    void OpenMediaPath(const std::string&) override {}
    bool EndOfFile() override { return false; }
    int SelectedIndex() const override { return -1; }
    void MoveSelectedEntry(int) override {}
    void RemoveEntry(int) override {}
    void ClearPlaylist() override {}
    void ResetPlayedFlags() override {}
    bool SavePlaylistFile(std::string&) override { return false; }
    void PlayButton() override {}
    void PauseButton() override {}
    void StopButton() override {}
    void PlayFrom(double) override {}
    void PauseAt(double) override {}
    void StopMedia() override {}
    void SetVolume(int level) override { volumes.push_back(level); }
    void DrawTitle() override {}
    void DrawTimeDisplay(double) override {}
    void DrawProgress(double) override {}
    void ClearProgress() override {}
    void DrawVolumeGauge(double level) override { gauges.push_back(static_cast<int>(level)); }
    void ShowAutoVolumeTick(bool) override {}
    void ShowPauseButton(bool) override {}
    void ShowPlayButton(bool) override {}
    void SetMainTimers(bool) override {}
    void SetTitleTimer(bool) override {}
    void SetRampTimer(bool enabled) override { timer = enabled; }
    // Lets the host be passed where AlarmPorts is expected, with this one object taking all four
    // roles.
    operator AlarmPorts() { return AlarmPorts{*this, *this, *this, *this}; }
    PlayerState* state = nullptr;
    int starts = 0;
    bool timer = false;
    std::vector<int> volumes;
    std::vector<int> gauges;  // the volume each time the gauge was drawn
};

TEST(Alarm, TheRampRisesToFullVolumeOrStopsAtTheFirstUserAction) {
    for (bool userActs : {false, true}) {
        PlayerState state;
        RecordingAlarmHost host;
        host.state = &state;
        state.alarm.AlarmOn = true;
        state.volume.AutoVolume = true;
        WakeUp(state, host);
        // The second call must not start the entry again because the first cleared AlarmOn.
        WakeUp(state, host);
        EXPECT_EQ(host.starts, 1) << "fires once until armed again";
        EXPECT_EQ(state.alarm.AlarmOn, StateBool(false));
        EXPECT_EQ(state.volume.AutoVolume, StateBool(false));
        // The wake-up sets the volume once, to 0; the ramp itself only moves state and the gauge.
        EXPECT_EQ(host.volumes, std::vector<int>{0});
        EXPECT_TRUE(host.gauges.empty()) << "the ramp's ticks draw the gauge, not the wake-up";
        for (int second = 1; second <= 10; ++second) RampTick(state, host);
        EXPECT_EQ(state.volume.Volume, 10);
        EXPECT_EQ(host.gauges, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        if (userActs) {
            // Stands for a user action during the ramp; the next tick must end it at the current
            // volume of 10.
            state.alarm.StopVolumeRamp = true;
            RampTick(state, host);
            EXPECT_FALSE(host.timer);
            EXPECT_EQ(state.volume.Volume, 10);
            EXPECT_EQ(state.volume.AutoVolume, StateBool(true)) << "automatic volume comes back";
        } else {
            // Ticks 11 to 128 bring the volume to 128, and tick 129 finds it full and turns the
            // timer off.
            for (int second = 11; second <= 129; ++second) RampTick(state, host);
            EXPECT_FALSE(host.timer);
            EXPECT_EQ(state.volume.Volume, 128);
            EXPECT_EQ(state.volume.AutoVolume, StateBool(false));
        }
    }
}

}  // namespace
}  // namespace tivolane
