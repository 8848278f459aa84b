/*
 * Ends the program: shows the cursor, lets waiting events run, marks the player quitting, stops
 * any active media, allows the screen saver again and unloads every window.
 */
#include "player/playback/quit_win.h"

#include <windows.h>

#include "player/playback/player_host_win.h"

#include "player/core/player_state.h"
#include "player/app/player_windows_win.h"
#include "player/core/trace.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {

void QuitPlayer() {
    PlayerState& state = Player();
    while (state.video.CursorShowCount < 1) state.video.CursorShowCount = ShowCursor(TRUE);
    ui::LetPendingEventsRun();
    // Loops that check Quitting stop at their next check.
    state.transport.Quitting = true;
    if (state.media.MediaActive) {
        Host().StopMedia();
        state.media.MediaActive = false;
    }
    state.ui.ScreenSaverActive = true;
    TraceEvent("quit");
    UnloadPlayerWindows();
}

}  // namespace tivolane
