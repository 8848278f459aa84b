// The wave input against the system's: the device list, buffers that keep
// finishing while polled, the sound that plays reaching the capture (the
// sound server's monitor of its output), and the system's text for a
// device that cannot be opened.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/sound/input_devices.h"
#include "player/sound/wave_in_win.h"

namespace tivolane {
namespace {

// Plays a 440 Hz stereo tone of `seconds` while the object lives.
class Tone {
  public:
    explicit Tone(double seconds) : samples_(static_cast<size_t>(2 * 22050 * seconds)) {
        for (size_t i = 0; i < samples_.size() / 2; ++i) {
            const auto v =
                static_cast<int16_t>(20000 * std::sin(2 * 3.14159265 * 440 * i / 22050.0));
            samples_[2 * i] = samples_[2 * i + 1] = v;
        }
        WAVEFORMATEX format{WAVE_FORMAT_PCM, 2, 22050, 22050 * 4, 4, 16, 0};
        if (waveOutOpen(&out_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            out_ = nullptr;
            return;
        }
        header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
        header_.dwBufferLength = static_cast<DWORD>(samples_.size() * sizeof(int16_t));
        waveOutPrepareHeader(out_, &header_, sizeof header_);
        waveOutWrite(out_, &header_, sizeof header_);
    }
    ~Tone() {
        if (!out_) return;
        waveOutReset(out_);
        waveOutUnprepareHeader(out_, &header_, sizeof header_);
        waveOutClose(out_);
    }
    bool Playing() const { return out_ != nullptr; }

  private:
    std::vector<int16_t> samples_;
    HWAVEOUT out_ = nullptr;
    WAVEHDR header_ = {};
};

struct WaveInTest : ::testing::Test {
    SoundAnalysis analysis;
    OptionsState options;
    std::vector<std::wstring> reports;
    WaveIn::ErrorReport report = [this](const std::wstring& text) { reports.push_back(text); };

    void SetUp() override {
        list = ListInputDevices(ReadInputDevices(), options.InputDevice);
        if (list.selected < 0) GTEST_SKIP() << "no sound input device here";
    }
    InputDeviceList list;
};

// Polls every 20 ms for `ms`; how many polls handled a buffer, and the
// largest peak seen.
std::pair<int, double> PollFor(WaveIn& wave, SoundAnalysis& analysis, int ms) {
    int handled = 0;
    double peak = 0;
    for (int t = 0; t < ms; t += 20) {
        Sleep(20);
        if (wave.PollCapture()) {
            ++handled;
            peak = std::max({peak, analysis.PeakLeft, analysis.PeakRight});
        }
    }
    return {handled, peak};
}

TEST_F(WaveInTest, BuffersKeepFinishingAndCarryWhatPlays) {
    WaveIn wave(analysis, options, report);
    ASSERT_TRUE(wave.OpenCapture(true, 22050));
    EXPECT_TRUE(wave.CaptureRunning());
    EXPECT_TRUE(wave.OpenCapture(true, 22050));  // already running
    Tone tone(5.0);
    ASSERT_TRUE(tone.Playing());
    // The sound server takes a moment to start the recording; then 1.2 s
    // are 20 buffers of 60 ms (some polls see two at once).
    for (int waited = 0; waited < 5000 && !wave.PollCapture(); waited += 20) Sleep(20);
    const auto [handled, peak] = PollFor(wave, analysis, 1200);
    EXPECT_GE(handled, 8);
    EXPECT_GT(peak, 1000) << "the capture did not hear the tone played (device " << list.text
                          << ")";
    wave.CloseCapture();
    EXPECT_FALSE(wave.CaptureRunning());
    EXPECT_FALSE(wave.PollCapture());
    EXPECT_TRUE(reports.empty());
}

TEST_F(WaveInTest, ADeviceThatCannotOpenIsReportedWithTheSystemText) {
    options.InputDevice = 4000;
    WaveIn wave(analysis, options, report);
    EXPECT_FALSE(wave.OpenCapture(true, 22050));
    EXPECT_FALSE(wave.CaptureRunning());
    ASSERT_EQ(reports.size(), 1u);
    wchar_t expected[200] = {};
    waveInGetErrorTextW(MMSYSERR_BADDEVICEID, expected, 200);
    EXPECT_EQ(reports[0], expected);
    EXPECT_FALSE(wave.PollCapture());
}

}  // namespace
}  // namespace tivolane
