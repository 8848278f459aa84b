#include "player/sound/sound_capture.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"
#include "player/core/trace.h"
#include "player/sound/sound_curves.h"

namespace tivolane {

void SoundCapture::StartSoundCapture(const std::string& deviceName) {
    if (started_) return;
    // A failure was told to the user by the device; a later choice of a
    // device tries again.
    if (!ports_.device.OpenCapture(true, kCaptureRate)) return;
    ports_.timers.SetSoundTimer(true);
    started_ = true;
    TraceEvent("capture started", deviceName);
}

void SoundCapture::StopSoundCapture() {
    ports_.timers.SetSoundTimer(false);
    ports_.timers.SetVolumeUpTimer(false);
    ports_.device.CloseCapture();
}

void SoundCapture::SoundTick() {
    const bool analysed = ports_.device.PollCapture();
    const VolumeState& volume = state_.volume;
    ports_.view.DrawMeter(
        analysis_.PeakLeft, analysis_.PeakRight,
        volume.AutoVolume ? std::optional<int>(volume.AutoVolumeLevel) : std::nullopt);
    if (volume.AutoVolume) {
        AutoVolumeStep();
    } else {
        lastApplied_.reset();
    }
    if (analysed) ports_.view.DrawCurves(analysis_.SpectrumLeft, analysis_.SpectrumRight);
}

void SoundCapture::AutoVolumeStep() {
    VolumeState& volume = state_.volume;
    // A rise of the 100 ms timer is a change too, made since the last step.
    const int before = lastApplied_.value_or(volume.Volume);
    const double left = analysis_.PeakLeft;
    const double right = analysis_.PeakRight;
    // A peak just equal to the target counts as quiet.
    if (left / kPeakPerVolumeStep > volume.AutoVolumeLevel ||
        right / kPeakPerVolumeStep > volume.AutoVolumeLevel) {
        volumeRising_ = false;
        const int loudest = RoundHalfEven(std::max(left, right));
        volume.Volume -=
            std::abs(static_cast<double>(loudest) / kPeakPerVolumeStep - volume.Volume) > 30 ? 4
                                                                                             : 1;
    } else {
        ports_.timers.SetVolumeUpTimer(true);
        volumeRising_ = true;
    }
    volume.Volume = std::clamp(volume.Volume, 1, 128);
    ports_.transport.SetVolume(volume.Volume);
    ports_.player.DrawVolumeGauge(volume.Volume);
    if (volume.Volume != before) TraceEvent("volume", std::to_string(volume.Volume));
    lastApplied_ = volume.Volume;
}

// The rise is applied by the next sound tick. The step after automatic
// volume was switched off still runs, but no sound tick limits it then:
// it stops at the top itself.
void SoundCapture::VolumeUpTick() {
    if (!state_.volume.AutoVolume) ports_.timers.SetVolumeUpTimer(false);
    if (volumeRising_) state_.volume.Volume = std::min(state_.volume.Volume + 1, 128);
}

}  // namespace tivolane
