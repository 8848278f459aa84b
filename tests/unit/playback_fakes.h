// Fakes of the engine, the buttons and the tick's host for the transport
// and main-tick tests.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "player/playback/main_tick.h"

namespace tivolane::testing {

class FakeEngine : public MediaEngine {
  public:
    bool Create(const std::string&, bool) override { return loaded = true; }
    bool Loaded() const override { return loaded; }
    void Release() override { loaded = false; }
    void Run() override { calls.push_back("run"); }
    void Pause() override { calls.push_back("pause"); }
    void Stop() override { calls.push_back("stop"); }
    double CurrentPosition() override { return position; }
    void SetCurrentPosition(double seconds) override {
        position = seconds;
        calls.push_back("seek " + std::to_string(static_cast<int>(seconds * 100)));
    }
    double Duration() override { return duration; }
    void SetRate(double r) override { rate = r; }
    void SetVolume(long attenuation) override { volume = attenuation; }

    bool loaded = false;
    double position = 0;
    double duration = 0;
    double rate = 1;
    long volume = 1;
    std::vector<std::string> calls;
};

class FakeButtons : public TransportButtons {
  public:
    void ShowPauseButton(bool both) override { shown = both ? "pause both" : "pause main"; }
    void ShowPlayButton(bool both) override { shown = both ? "play both" : "play main"; }
    std::string shown;
};

class FakeTickHost : public TickHost {
  public:
    bool KeyPressed(int key) override { return key != 0 && keys.count(key) > 0; }
    int EntryCount() override { return entries; }
    void PlayEntry(int index) override { actions.push_back("play " + std::to_string(index)); }
    bool EndOfFile() override {
        actions.push_back("end of file");
        return endsTick;
    }
    void DrawProgress(double) override {}
    void DrawTimeDisplay(double) override {}
    void ScreenSaverOff() override {}
    void ScreenSaverOn() override { actions.push_back("screen saver on"); }
    void SetCursorAndTitleTimers(bool enabled) override { timersEnabled = enabled; }
    void RedrawVolumeGauge() override { actions.push_back("gauge"); }
    void ZoomStep() override { actions.push_back("zoom"); }
    void TakeScreenshot(int64_t frame) override {
        actions.push_back("screenshot " + std::to_string(frame));
    }
    void OpenCaptureFolder() override { actions.push_back("open folder"); }
    void ShowPlaylistWindow() override { actions.push_back("show playlist"); }
    void LetPendingEventsRun() override {}

    std::set<int> keys;
    int entries = 1;
    bool endsTick = false;
    bool timersEnabled = true;
    std::vector<std::string> actions;
};

}  // namespace tivolane::testing
