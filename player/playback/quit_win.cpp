#include "player/playback/quit_win.h"

#include <windows.h>

#include "player/playback/player_host_win.h"

#include "player/startup/player_state.h"
#include "player/startup/player_windows_win.h"
#include "player/startup/trace.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {

void QuitPlayer() {
    PlayerState& state = Player();
    while (state.CursorShowCount < 1) state.CursorShowCount = ShowCursor(TRUE);
    ui::LetPendingEventsRun();
    state.Quitting = true;
    if (state.MediaActive) {
        Host().StopMedia();
        state.MediaActive = false;
    }
    state.ScreenSaverActive = true;
    TraceEvent("quit");
    UnloadPlayerWindows();
}

}  // namespace tivolane
