#include "player/playback/quit_win.h"

#include "player/startup/player_state.h"
#include "player/startup/player_windows_win.h"
#include "player/startup/trace.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {

void QuitPlayer() {
    ui::LetPendingEventsRun();
    Player().Quitting = true;
    TraceEvent("quit");
    UnloadPlayerWindows();
}

}  // namespace tivolane
