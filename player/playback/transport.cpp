/*
 * Drives the media engine for each transport action, then brings the player state's flags and the
 * view's play/pause button into line. Requested positions pass through Limited first, and the
 * three button handlers set StopVolumeRamp before any check, even with no media loaded.
 */
#include "player/playback/transport.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace tivolane {

long EngineVolume(int volume) {
    // A player volume of 128 or more gives 0, 64 gives -2500, and 0 or below gives -5000.
    const double x = std::clamp((128.0 - volume) / 128.0 * 10.0, 0.0, 10.0);
    return RoundHalfEven(x * -500.0);
}

double Transport::Limited(double seconds) const {
    if (!(seconds >= 0)) return 0;  // also NaN
    return std::min(seconds, state_.media.Duration);
}

void Transport::PlayFrom(double seconds) {
    seconds = Limited(seconds);
    engine_.Stop();
    engine_.SetCurrentPosition(seconds);
    engine_.Run();
    state_.media.MediaActive = true;
    state_.transport.Paused = false;
    view_.ShowPauseButton(true);
    if (onPlaying) onPlaying();
}

void Transport::PauseAt(double seconds) {
    if (!state_.media.MediaActive) return;
    seconds = Limited(seconds);
    engine_.Pause();
    engine_.SetCurrentPosition(seconds);
    // This is read back from the engine, not copied from seconds.
    state_.media.Position = engine_.CurrentPosition();
    state_.media.MediaActive = true;
    state_.transport.Paused = false;
}

void Transport::PauseMedia() {
    engine_.Pause();
    view_.ShowPlayButton(true);
}

void Transport::StopMedia() {
    if (!state_.media.MediaActive) return;
    // This is told before Stop and the rewind, so the listener gets the position the file was left
    // at.
    if (onLeaving) onLeaving(engine_.CurrentPosition());
    engine_.Stop();
    engine_.SetCurrentPosition(0);
    view_.ShowPlayButton(false);
}

void Transport::StartMedia() {
    engine_.Stop();
    engine_.SetCurrentPosition(0);
    engine_.Run();
    view_.ShowPauseButton(false);
}

void Transport::SetRate(double rate) {
    if (!state_.media.MediaActive) return;
    if (std::isnan(rate)) rate = 1.0;
    // The rate is rounded to hundredths and held in 0.1 to 2.0: 1.237 gives 1.24, and 5 gives 2.0.
    rate = std::clamp(std::round(rate * 100.0) / 100.0, 0.1, 2.0);
    state_.transport.PlaybackRate = static_cast<float>(rate);
    engine_.SetRate(rate);
}

void Transport::SetVolume(int level) {
    engine_.SetVolume(EngineVolume(level));
    if (onVolumeSet) onVolumeSet(level);
}

void Transport::PlayButton() {
    state_.alarm.StopVolumeRamp = true;
    if (!state_.media.MediaActive) return;
    PlayFrom(state_.media.Position);
    state_.transport.Paused = false;
    state_.transport.Playing = true;
}

void Transport::PauseButton() {
    state_.alarm.StopVolumeRamp = true;
    if (!state_.media.MediaActive) return;
    PauseMedia();
    state_.transport.Paused = true;
    state_.transport.Playing = false;
}

void Transport::StopButton() {
    state_.alarm.StopVolumeRamp = true;
    StopMedia();
    // This also stores Position from the engine's rewound position; both calls do nothing without
    // media loaded.
    PauseAt(0);
    state_.transport.Paused = true;
}

}  // namespace tivolane
