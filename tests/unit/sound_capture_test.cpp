// Starting the capture, the sound timer's work and the automatic volume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/core/trace.h"
#include "player/sound/input_devices.h"
#include "player/sound/sound_capture.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

// One object stands in for the device, view, timer and transport ports. Device and drawing calls
// are logged as text in call order, so tests can compare whole sequences. `opens` and `bufferDone`
// set what OpenCapture and PollCapture return, and the timer setters keep only the last state.
class FakeSound : public CaptureDevice,
                  public SoundView,
                  public SoundTimers,
                  public TransportControl {
  public:
    bool OpenCapture(bool stereo, int rate) override {
        // std::to_string of a bool gives "1" or "0", so "open 1 22050" means stereo at 22050.
        calls.push_back("open " + std::to_string(stereo) + " " + std::to_string(rate));
        return opens;
    }
    void CloseCapture() override { calls.push_back("close"); }
    bool PollCapture() override { return bufferDone; }
    void DrawMeter(double left, double right, std::optional<int> target) override {
        // The peaks are cut to whole numbers, and " target N" appears only when a target is given.
        calls.push_back("meter " + std::to_string(int(left)) + " " + std::to_string(int(right)) +
                        (target ? " target " + std::to_string(*target) : ""));
    }
    void DrawCurves(const Spectrum&, const Spectrum&) override { calls.push_back("curves"); }
    void SetSoundTimer(bool enabled) override { soundTimer = enabled; }
    void SetVolumeUpTimer(bool enabled) override { volumeUpTimer = enabled; }
    void PlayButton() override {}
    void PauseButton() override {}
    void StopButton() override {}
    void PlayFrom(double) override {}
    void PauseAt(double) override {}
    void StopMedia() override {}
    void SetVolume(int level) override { applied.push_back(level); }

    bool opens = true;
    bool bufferDone = false;
    bool soundTimer = false;
    bool volumeUpTimer = false;
    std::vector<std::string> calls;
    std::vector<int> applied;
};

struct SoundCaptureTest : ::testing::Test {
    PlayerState state;
    SoundAnalysis analysis;
    FakeSound fake;
    testing::FakeView view;
    // sound is declared after state, analysis, fake and view, so the objects it takes by reference
    // already exist when it is built.
    SoundCapture sound{
        state, analysis,
        SoundPorts{
            .device = fake, .view = fake, .timers = fake, .transport = fake, .player = view}};
    std::vector<std::string> trace;
    void SetUp() override {
        // Trace lines go into this fixture's vector; TearDown clears the sink so no later test
        // writes into a destroyed fixture.
        SetTraceSink([this](const std::string& line) { trace.push_back(line); });
    }
    void TearDown() override { SetTraceSink(nullptr); }
};

TEST_F(SoundCaptureTest, StartsOnceAndStopsAtQuit) {
    fake.opens = false;
    sound.StartSoundCapture("Monitor");
    EXPECT_FALSE(sound.CaptureStarted());
    EXPECT_FALSE(fake.soundTimer);
    // After a failed open, the next call tries again. Only two opens are logged for three calls,
    // so a started capture is not opened twice, and only the start that worked is traced.
    fake.opens = true;  // a later choice tries again
    sound.StartSoundCapture("Monitor");
    sound.StartSoundCapture("Monitor");
    EXPECT_TRUE(sound.CaptureStarted());
    EXPECT_TRUE(fake.soundTimer);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"open 1 22050", "open 1 22050"}));
    EXPECT_EQ(trace, (std::vector<std::string>{FormatTraceLine("capture started", "Monitor")}));
    sound.StopSoundCapture();
    EXPECT_FALSE(fake.soundTimer);
    EXPECT_EQ(fake.calls.back(), "close");
}

// The first tick has no finished buffer and automatic volume off, so it draws only the meter. The
// second tick draws the meter with target 60, then the curves, and applies the volume once.
TEST_F(SoundCaptureTest, TickDrawsTheMeterAlwaysAndTheCurvesForANewBuffer) {
    analysis.PeakLeft = 1000;
    analysis.PeakRight = 2000;
    sound.SoundTick();
    fake.bufferDone = true;
    state.volume.AutoVolume = true;
    state.volume.AutoVolumeLevel = 60;
    sound.SoundTick();
    EXPECT_EQ(fake.calls,
              (std::vector<std::string>{"meter 1000 2000", "meter 1000 2000 target 60", "curves"}));
    EXPECT_TRUE(fake.applied.size() == 1);  // the volume only with automatic volume on
}

TEST_F(SoundCaptureTest, AutomaticVolumeStep) {
    const struct {
        int level, volume;
        double left, right;
        int after;
        bool rising;
    } cases[] = {
        {60, 100, 60 * 273, 0, 100, true},     // equal to the target: quiet
        {60, 70, 60 * 273 + 1, 0, 69, false},  // loud, loudness near the volume: 1
        {60, 128, 0, 32768, 127, false},       // right alone; 120 vs 128: 1
        {10, 128, 2731, 0, 124, false},        // 10 vs 128, far apart: 4
        {10, 2, 2731, 0, 1, false},            // never below 1
        {0, 1, 1, 1, 1, false},                // target 0: any sound lowers, down to 1
        {100, 130, 0, 0, 128, true},           // never above 128
    };
    // The peaks are measured at 273 per level: 60 x 273 = 16380 is exactly target 60, and 32768 is
    // about 120. Every result is written to the state, to SetVolume and to the view's gauge.
    for (const auto& c : cases) {
        state.volume.AutoVolume = true;
        state.volume.AutoVolumeLevel = c.level;
        state.volume.Volume = c.volume;
        // The rise timer is reset so each case shows only what this one tick decided.
        fake.volumeUpTimer = false;
        analysis.PeakLeft = c.left;
        analysis.PeakRight = c.right;
        sound.SoundTick();
        EXPECT_EQ(state.volume.Volume, c.after) << c.level << " " << c.volume;
        EXPECT_EQ(fake.volumeUpTimer, c.rising) << c.level << " " << c.volume;
        EXPECT_EQ(fake.applied.back(), c.after);
        EXPECT_EQ(view.gaugeLevel, c.after);
    }
}

TEST_F(SoundCaptureTest, QuietRisesByStepsToTheTopAndStopsWhenSwitchedOff) {
    state.volume.AutoVolume = true;
    state.volume.AutoVolumeLevel = 60;
    state.volume.Volume = 120;
    // Starting at 120, each VolumeUpTick adds 1; the later pairs are still run after 128 is
    // reached to show the volume does not pass it.
    sound.SoundTick();  // quiet: the rise is allowed
    for (int step = 0; step < 12; ++step) {
        sound.VolumeUpTick();
        sound.SoundTick();
    }
    EXPECT_EQ(state.volume.Volume, 128);
    EXPECT_EQ(trace.size(), 8u);  // one line per change, 121 to 128
    EXPECT_EQ(trace.back(), FormatTraceLine("volume", "128"));
    // Switched off: the next rise tick stops its timer and the volume stays in range.
    state.volume.AutoVolume = false;
    sound.VolumeUpTick();
    EXPECT_FALSE(fake.volumeUpTimer);
    EXPECT_EQ(state.volume.Volume, 128);
    state.volume.Volume = 50;
    sound.VolumeUpTick();  // the last step still runs once
    EXPECT_EQ(state.volume.Volume, 51);
}

TEST(InputDevices, ListRuleAndChoice) {
    // Listing stops at the first device that does not qualify, so no device after it is listed
    // even if it would qualify.
    const InputDeviceCaps good{"Line", kFormat11kStereo8 | 1};
    const InputDeviceCaps mono{"Mono", 1};
    const InputDeviceCaps broken{"", 0, false};
    const struct {
        std::vector<InputDeviceCaps> devices;
        int32_t chosen;
        std::vector<std::string> items;
        int32_t after;
    } cases[] = {
        {{good, {"Mic", 2}}, 1, {"Line", "Mic"}, 1},
        {{good, {"Mic", 2}}, 2, {"Line", "Mic"}, 0},  // no such position
        {{good, {"Mic", 2}}, 7, {"Line", "Mic"}, 0},
        {{good, {"Mic", 2}}, -3, {"Line", "Mic"}, 0},  // a damaged setting
        {{good, mono, good}, 0, {"Line"}, 0},          // later devices lose their places too
        {{mono, good}, 1, {}, 1},
        {{broken, good}, 0, {}, 0},
        {{}, 0, {}, 0},
    };
    for (const auto& c : cases) {
        int32_t device = c.chosen;
        // An out-of-range or negative choice falls back to 0. With nothing listed, the choice is
        // left as given (1 stays 1) and selected is -1.
        const InputDeviceList list = ListInputDevices(c.devices, device);
        EXPECT_EQ(list.items, c.items);
        EXPECT_EQ(device, c.after);
        if (c.items.empty()) {
            EXPECT_EQ(list.selected, -1);
            // The literal is split because a hex escape takes every following hex digit, and the
            // letter e would otherwise join \xA9.
            EXPECT_EQ(list.text,
                      "Aucune entr\xC3\xA9"
                      "e audio");
        } else {
            EXPECT_EQ(list.selected, c.after);
            EXPECT_EQ(list.text, c.items[static_cast<size_t>(c.after)]);
        }
    }
}

}  // namespace
}  // namespace tivolane
