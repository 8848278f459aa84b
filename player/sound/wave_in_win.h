// The sound input through the system's wave-input functions, without a
// callback: the device fills two 60 ms buffers in turn in the background
// and PollCapture, called from the user-interface thread every 20 ms,
// hands each finished buffer to the analysis (spectrum when SpectrumOn,
// peaks) and queues it again. Owns the open device and its sample memory;
// the device is closed at CloseCapture or destruction. Failures are shown
// to the user in a message box with the system's text for them.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/core/player_state.h"
#include "player/sound/input_devices.h"
#include "player/sound/sound_analysis.h"
#include "player/sound/sound_capture.h"

namespace tivolane {

// What the system says of each input device, in device-number order.
std::vector<InputDeviceCaps> ReadInputDevices();

class WaveIn final : public CaptureDevice {
  public:
    // Shows the system's text for a failure (by default in a message box
    // with OK only).
    using ErrorReport = std::function<void(const std::wstring& text)>;

    // Opens the device `options.InputDevice` when asked; spectra are
    // computed while `options.SpectrumOn`.
    WaveIn(SoundAnalysis& analysis, const OptionsState& options, ErrorReport report = {});
    ~WaveIn() override;
    WaveIn(const WaveIn&) = delete;
    WaveIn& operator=(const WaveIn&) = delete;

    bool OpenCapture(bool stereo, int rate) override;
    void CloseCapture() override;
    bool PollCapture() override;

    bool CaptureRunning() const { return running_; }

  private:
    void Report(MMRESULT code);

    static constexpr int kSampleMemory = 32768;  // 16-bit samples, buffer i at 16384 x i
    static constexpr int kBufferMs = 60;

    SoundAnalysis& analysis_;
    const OptionsState& options_;
    ErrorReport report_;
    std::vector<int16_t> samples_;
    WAVEHDR headers_[2] = {};
    bool prepared_[2] = {false, false};
    HWAVEIN handle_ = nullptr;
    bool running_ = false;
};

}  // namespace tivolane
