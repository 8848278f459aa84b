/*
 * Each tick copies the engine's position into the state while a file is active, redraws progress
 * and time, and hands the end of the file to the playlist. Without an active file it only watches
 * for the graph's end. ControlKeys then reads the play/pause, search and zoom keys; when one of
 * them acts, the tick ends before Combinations runs. KeyHeld, WheelAccum, WheelDelta and
 * SearchActive in state_.transport carry a key hold and the wheel's movement from one tick to the
 * next. shiftRightBefore_ makes Shift+Right act once per press.
 */
#include "player/playback/main_tick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "player/core/trace.h"

namespace tivolane {

void MainTick::Tick() {
    if (state_.media.MediaActive) {
        state_.media.Position = transport_.EnginePosition();
        ports_.view.DrawProgress(std::nearbyint(state_.media.Position));
        ports_.view.DrawTimeDisplay(state_.media.Position);
        if (state_.media.Position > 0 && state_.ui.ScreenSaverActive) ports_.desktop.KeepScreenAwake();
        // A position no longer below the duration counts as the end. The tick stops only when
        // EndOfFile returns true; otherwise the keys are still read.
        if (EndReached(!(state_.media.Position < state_.media.Duration)) && ports_.playlist.EndOfFile())
            return;
        // The play/pause, search and zoom keys own the tick: while one acts,
        // the fixed combinations wait (an arrow may be one of those keys).
        if (ControlKeys()) return;
    } else if (EndReached(false) && ports_.playlist.EndOfFile()) {
        // A file without a duration runs outside transport control until its graph ends.
        return;
    }
    Combinations();
}

// A graph that ends short of its claimed duration ends the file too. An end
// met while the entry still starts waits for the next tick after the start:
// starting the next entry inside this one's start would mix up the two.
bool MainTick::EndReached(bool positionAtEnd) {
    if (ports_.entryStarting()) return false;
    return transport_.EngineReachedEnd() || positionAtEnd;
}

bool MainTick::ControlKeys() {
    const bool playPause = ports_.keys.KeyPressed(state_.options.KeyPlayPause);
    const bool search = ports_.keys.KeyPressed(state_.options.KeySearch);
    const bool zoom = ports_.keys.KeyPressed(state_.options.KeyZoom);
    // With none of the three keys down, the hold is released and a finished search resumes play
    // from the position it reached.
    if (!playPause && !search && !zoom) {
        state_.transport.KeyHeld = false;
        state_.transport.SearchStep = 0;
        if (state_.transport.SearchActive) {
            state_.transport.Playing = true;
            state_.transport.Paused = false;
            transport_.PlayFrom(state_.media.Position);
            state_.transport.SearchActive = false;
        }
        // Any state other than playing and unpaused becomes paused and not playing, so the two
        // flags always agree after this.
        if (!(!state_.transport.Paused && state_.transport.Playing)) {
            state_.transport.Paused = true;
            state_.transport.Playing = false;
        }
        ports_.timers.SetTitleTimer(true);
        if (state_.transport.WheelDelta != 0) {
            if (!state_.volume.AutoVolume) {
                // Each wheel step moves the volume by 5 within 0 to 128: 126 with a delta of +1
                // gives 128, not 131. Under auto volume the target level moves by 2 instead.
                state_.volume.Volume = std::clamp(state_.volume.Volume + 5 * state_.transport.WheelDelta, 0, 128);
                transport_.SetVolume(state_.volume.Volume);
                ports_.view.DrawVolumeGauge(state_.volume.Volume);
            } else {
                state_.volume.AutoVolumeLevel =
                    std::clamp(state_.volume.AutoVolumeLevel + 2 * state_.transport.WheelDelta, 0, 128);
            }
            TraceEvent("volume", std::to_string(state_.volume.Volume) + " target " +
                                     std::to_string(state_.volume.AutoVolumeLevel) + " by the wheel");
        }
        // The wheel counters are cleared on every tick without a control key, so turns made before
        // a press do not count toward it.
        state_.transport.WheelAccum = 0;
        state_.transport.WheelDelta = 0;
    } else {
        ports_.timers.SetTitleTimer(false);
    }

    if (ports_.keys.KeyPressed(state_.options.KeyStop)) {
        state_.alarm.StopVolumeRamp = true;
        ports_.commands.Run(kCommandPause);
    }

    if (playPause) {
        // KeyHeld makes a press act once: the first tick of a hold pauses or resumes, and later
        // ticks only end the tick until the key is released.
        if (!state_.transport.Paused && !state_.transport.KeyHeld) {
            state_.transport.KeyHeld = true;
            // WheelAccum divided by the frame rate, rounded to hundredths, shifts the pause point.
            // With 12 and 25 fps the pause lands 0.48 later; a zero frame rate gives no shift.
            const double frames = state_.media.FrameRate != 0 ? state_.transport.WheelAccum / state_.media.FrameRate : 0;
            transport_.PauseAt(state_.media.Position + std::nearbyint(frames * 100.0) / 100.0);
            state_.transport.WheelDelta = 0;
            state_.transport.WheelAccum = 0;
            state_.transport.Paused = true;
            state_.transport.Playing = false;
            ports_.view.ShowPlayButton(true);
        } else if (!state_.transport.Playing && !state_.transport.KeyHeld) {
            state_.transport.KeyHeld = true;
            transport_.PlayFrom(state_.media.Position);
            state_.transport.WheelDelta = 0;
            state_.transport.Playing = true;
            state_.transport.Paused = false;
        }
        return true;
    }
    if (search) {
        state_.alarm.StopVolumeRamp = true;
        // Each tick the key is held, the position moves by WheelAccum rounded: 2.6 steps it 3
        // forward. Releasing the key resumes play from there.
        state_.transport.SearchStep = static_cast<int32_t>(std::nearbyint(state_.transport.WheelAccum));
        state_.media.Position += state_.transport.SearchStep;
        transport_.PauseAt(state_.media.Position);
        state_.transport.Paused = true;
        state_.transport.Playing = false;
        state_.transport.SearchActive = true;
        ports_.view.ShowPauseButton(false);
        return true;
    }
    if (zoom && !state_.media.AudioOnly) {
        // A wheel step up adds 100 to the zoom and a step down takes 200. Any other delta only
        // reports ZoomChanged.
        if (state_.transport.WheelDelta == 1) state_.video.ZoomLevel += 100;
        if (state_.transport.WheelDelta == -1) state_.video.ZoomLevel -= 200;
        ports_.video.ZoomChanged();
        state_.transport.WheelDelta = 0;
        return true;
    }
    if (ports_.keys.KeyPressed(state_.options.KeyNext)) ports_.commands.Run(kCommandNext);
    if (ports_.keys.KeyPressed(state_.options.KeyPrevious)) ports_.commands.Run(kCommandPrevious);
    if (ports_.keys.KeyPressed(state_.options.KeyScreenshot) && !state_.media.AudioOnly) {
        // The frame is the frame count per unit of duration times the position: 1500 frames,
        // duration 60, position 20 gives frame 500. A zero duration gives frame 0.
        const double frame = state_.media.Duration > 0
                                 ? state_.media.FrameCount / state_.media.Duration * state_.media.Position
                                 : 0;
        ports_.commands.Run(kCommandScreenshot, std::nearbyint(frame));
    }
    return false;
}

void MainTick::Combinations() {
    const bool shift = ports_.keys.KeyPressed(kVkShift);
    const bool control = ports_.keys.KeyPressed(kVkControl);
    const bool left = ports_.keys.KeyPressed(kVkLeft);
    const bool right = ports_.keys.KeyPressed(kVkRight);
    // Shift+Left sets the loop start on every tick it is held. Shift+Right acts only when the
    // press begins.
    if (shift && left) state_.transport.LoopStart = state_.media.Position;
    const bool shiftRight = shift && right;
    if (shiftRight != shiftRightBefore_) {
        shiftRightBefore_ = shiftRight;
        if (shiftRight) {
            state_.transport.LoopEnd = state_.media.Position;
            if (state_.transport.LoopStart < state_.media.Position) transport_.PlayFrom(state_.transport.LoopStart);
        }
    }
    // Each held tick changes the rate by 0.05, with no bound here.
    if (control && left) {
        state_.transport.PlaybackRate -= 0.05f;
        transport_.SetRate(state_.transport.PlaybackRate);
    }
    if (control && right) {
        state_.transport.PlaybackRate += 0.05f;
        transport_.SetRate(state_.transport.PlaybackRate);
    }
    // Left and Right together reset the rate to 1, after any Ctrl steps above.
    if (left && right) {
        state_.transport.PlaybackRate = 1.0f;
        transport_.SetRate(state_.transport.PlaybackRate);
    }
    // The A-B repeat holds only while start lies before end: passing the end jumps back to the
    // start.
    if (state_.transport.LoopStart < state_.transport.LoopEnd && state_.media.Position > state_.transport.LoopEnd) {
        transport_.PlayFrom(state_.transport.LoopStart);
    }
}

}  // namespace tivolane
