#include "player/playback/main_tick.h"

#include <algorithm>
#include <cmath>

namespace tivolane {

void MainTick::Tick() {
    if (state_.MediaActive) {
        state_.Position = transport_.Engine().CurrentPosition();
        host_.DrawProgress(std::nearbyint(state_.Position));
        host_.DrawTimeDisplay(state_.Position);
        if (state_.Position > 0 && state_.ScreenSaverActive) host_.ScreenSaverOff();
        if (!(state_.Position < state_.Duration) && host_.EndOfFile()) return;
        ControlKeys();
    }
    Combinations();
}

void MainTick::ControlKeys() {
    const bool playPause = host_.KeyPressed(state_.KeyPlayPause);
    const bool search = host_.KeyPressed(state_.KeySearch);
    const bool zoom = host_.KeyPressed(state_.KeyZoom);
    if (!playPause && !search && !zoom) {
        state_.KeyHeld = false;
        state_.SearchStep = 0;
        if (state_.SearchActive) {
            state_.Playing = true;
            state_.Paused = false;
            transport_.PlayFrom(state_.Position);
            state_.SearchActive = false;
        }
        if (!(!state_.Paused && state_.Playing)) {
            state_.Paused = true;
            state_.Playing = false;
        }
        host_.SetCursorAndTitleTimers(true);
        if (state_.WheelDelta != 0) {
            if (!state_.AutoVolume) {
                state_.Volume = std::clamp(state_.Volume + 5 * state_.WheelDelta, 0, 128);
                transport_.SetVolume(state_.Volume);
                host_.RedrawVolumeGauge();
            } else {
                state_.AutoVolumeLevel =
                    std::clamp(state_.AutoVolumeLevel + 2 * state_.WheelDelta, 0, 128);
            }
        }
        state_.WheelAccum = 0;
        state_.WheelDelta = 0;
    } else {
        host_.SetCursorAndTitleTimers(false);
    }

    if (host_.KeyPressed(state_.KeyStop)) {
        state_.StopVolumeRamp = true;
        transport_.PauseButton();
    }

    if (playPause) {
        if (!state_.Paused && !state_.KeyHeld) {
            state_.KeyHeld = true;
            const double frames = state_.FrameRate != 0 ? state_.WheelAccum / state_.FrameRate : 0;
            transport_.PauseAt(state_.Position + std::nearbyint(frames * 100.0) / 100.0);
            state_.WheelDelta = 0;
            state_.WheelAccum = 0;
            state_.Paused = true;
            state_.Playing = false;
            transport_.Buttons().ShowPlayButton(true);
        } else if (!state_.Playing && !state_.KeyHeld) {
            state_.KeyHeld = true;
            transport_.PlayFrom(state_.Position);
            state_.WheelDelta = 0;
            state_.Playing = true;
            state_.Paused = false;
        }
        return;
    }
    if (search) {
        state_.StopVolumeRamp = true;
        state_.SearchStep = static_cast<int32_t>(std::nearbyint(state_.WheelAccum));
        state_.Position += state_.SearchStep;
        transport_.PauseAt(state_.Position);
        state_.Paused = true;
        state_.Playing = false;
        state_.SearchActive = true;
        transport_.Buttons().ShowPauseButton(false);
        return;
    }
    if (zoom && !state_.AudioOnly) {
        if (state_.WheelDelta == 1) state_.ZoomLevel += 100;
        if (state_.WheelDelta == -1) state_.ZoomLevel -= 200;
        host_.ZoomStep();
        state_.WheelDelta = 0;
        return;
    }
    if (host_.KeyPressed(state_.KeyNext)) MoveEntry(+1);
    if (host_.KeyPressed(state_.KeyPrevious)) MoveEntry(-1);
    if (host_.KeyPressed(state_.KeyScreenshot) && !state_.AudioOnly) {
        const double frame =
            state_.Duration > 0 ? state_.FrameCount / state_.Duration * state_.Position : 0;
        host_.TakeScreenshot(static_cast<int64_t>(std::nearbyint(frame)));
        host_.OpenCaptureFolder();
    }
}

void MainTick::MoveEntry(int delta) {
    host_.PlayEntry(state_.CurrentIndex + delta);
    state_.PlaylistWanted = true;
    if (!state_.FullScreen && host_.EntryCount() > 1) host_.ShowPlaylistWindow();
}

void MainTick::Combinations() {
    const bool shift = host_.KeyPressed(kVkShift);
    const bool control = host_.KeyPressed(kVkControl);
    const bool left = host_.KeyPressed(kVkLeft);
    const bool right = host_.KeyPressed(kVkRight);
    if (shift && left) state_.LoopStart = state_.Position;
    const bool shiftRight = shift && right;
    if (shiftRight != shiftRightBefore_) {
        shiftRightBefore_ = shiftRight;
        if (shiftRight) {
            state_.LoopEnd = state_.Position;
            if (state_.LoopStart < state_.Position) transport_.PlayFrom(state_.LoopStart);
        }
    }
    if (control && left) {
        state_.PlaybackRate -= 0.05f;
        transport_.SetRate(state_.PlaybackRate);
    }
    if (control && right) {
        state_.PlaybackRate += 0.05f;
        transport_.SetRate(state_.PlaybackRate);
    }
    if (left && right) {
        state_.PlaybackRate = 1.0f;
        transport_.SetRate(state_.PlaybackRate);
    }
    if (state_.LoopStart < state_.LoopEnd && state_.Position > state_.LoopEnd) {
        transport_.PlayFrom(state_.LoopStart);
    }
}

}  // namespace tivolane
