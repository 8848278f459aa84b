// Starting and stopping the sound capture, and the main window's two sound
// timers: the 20 ms sound timer (TimerSon), started once capture runs,
// polls the capture, draws the level meter, runs the automatic volume and,
// when a buffer was analysed, redraws the curves; the 100 ms timer
// (TimerVolumeUp) lets the automatic volume rise one step at a time.
// The automatic volume lowers the volume while a peak exceeds the target
// (AutoVolumeLevel x 273), by 4 when the loudness and the volume are far
// apart, else by 1, every 20 ms; otherwise it rises by 1 every 100 ms.
// Without capture nothing here runs. Portable: the wave input, the
// displays and the timers are ports.
#pragma once

#include <optional>
#include <string>

#include "player/core/controls.h"
#include "player/core/player_state.h"
#include "player/core/views.h"
#include "player/sound/sound_analysis.h"

namespace tivolane {

// The wave input.
class CaptureDevice {
  public:
    virtual ~CaptureDevice() = default;
    // Opens and starts the chosen device; false (after telling the user)
    // when it could not be opened.
    virtual bool OpenCapture(bool stereo, int rate) = 0;
    virtual void CloseCapture() = 0;
    // Hands every finished buffer to the analysis and queues it again;
    // true when at least one was.
    virtual bool PollCapture() = 0;
};

// The main window's sound displays.
class SoundView {
  public:
    virtual ~SoundView() = default;
    // The meter's background with the peaks' bars and frame, and the
    // automatic volume's target mark when it is on.
    virtual void DrawMeter(double peakLeft, double peakRight, std::optional<int> target) = 0;
    virtual void DrawCurves(const Spectrum& left, const Spectrum& right) = 0;
};

class SoundTimers {
  public:
    virtual ~SoundTimers() = default;
    virtual void SetSoundTimer(bool enabled) = 0;     // every 20 ms
    virtual void SetVolumeUpTimer(bool enabled) = 0;  // every 100 ms
};

struct SoundPorts {
    CaptureDevice& device;
    SoundView& view;
    SoundTimers& timers;
    TransportControl& transport;  // the volume reaches the engine
    PlayerView& player;           // the volume gauge
};

inline constexpr int kCaptureRate = 22050;

class SoundCapture {
  public:
    SoundCapture(PlayerState& state, const SoundAnalysis& analysis, SoundPorts ports)
        : state_(state), analysis_(analysis), ports_(ports) {}

    // Opens the capture (stereo, 22050 Hz) once and starts the sound timer;
    // once started, nothing more. `deviceName` names it in the trace.
    void StartSoundCapture(const std::string& deviceName);
    // At quit: the sound timer stops and the device is closed.
    void StopSoundCapture();
    bool CaptureStarted() const { return started_; }

    void SoundTick();     // TimerSon
    void VolumeUpTick();  // TimerVolumeUp

  private:
    void AutoVolumeStep();

    PlayerState& state_;
    const SoundAnalysis& analysis_;
    SoundPorts ports_;
    bool started_ = false;
    bool volumeRising_ = false;  // VolumeRising
    // The volume the automatic volume applied last, while it is on.
    std::optional<int> lastApplied_;
};

}  // namespace tivolane
