/*
 * Turns the progress bar's pointer events into seeks through SeekHost: press and move pause at a
 * position, release plays from one, and each handler does nothing while no media is active.
 */
#include "player/mainwindow/progress_seek.h"

#include "player/mainwindow/main_controls.h"
#include "player/playback/time_format.h"

namespace tivolane {
namespace {

// The engine gets the position rounded half to even, while the bar is drawn at the exact pointer
// seconds.
void HoldAt(SeekHost& host, double seconds) {
    host.PauseAt(RoundHalfEven(seconds));
    host.DrawProgress(seconds);
}

// The engine and the bar both get FineSeekTarget's whole-number target, taken from the current
// position toward the pointer.
void CreepToward(const PlayerState& state, SeekHost& host, double seconds) {
    const int32_t target = FineSeekTarget(state.media.Position, seconds);
    host.PauseAt(target);
    host.DrawProgress(target);
}

}  // namespace

void ProgressMouseDown(PlayerState& state, SeekHost& host, int button, double seconds) {
    if (!state.media.MediaActive) return;
    if (button == 1) {
        HoldAt(host, seconds);
        state.transport.LoopStart = state.transport.LoopEnd = 0;
    } else {
        CreepToward(state, host, seconds);
    }
    host.ShowEnginePosition();
}

void ProgressMouseMove(PlayerState& state, SeekHost& host, int buttons, double seconds) {
    if (!state.media.MediaActive) return;
    if (buttons & 2) {
        CreepToward(state, host, seconds);
    } else if (buttons & 1) {
        HoldAt(host, seconds);
    }
    host.ShowEnginePosition();
    // The tip shows the pointer's rounded time, even while a right drag only creeps.
    host.SetProgressTip(FormatSeconds(RoundHalfEven(seconds)));
}

void ProgressMouseUp(PlayerState& state, SeekHost& host, int button, double seconds) {
    if (!state.media.MediaActive) return;
    host.PlayFrom(button == 1 ? RoundHalfEven(seconds)
                              : FineSeekTarget(state.media.Position, seconds));
    host.ShowEnginePosition();
    host.LetPendingEventsRun();
    // Set only after pending events have run, so those handlers still see the paused state.
    state.transport.Paused = false;
    state.transport.Playing = true;
}

}  // namespace tivolane
