#include <windows.h>

#include "common/paths.h"
#include "player/playback/opening.h"
#include "player/playback/player_host_win.h"
#include "player/core/player_state.h"
#include "player/core/trace.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

constexpr size_t kMaxCommandLine = 32767;

}  // namespace

void OpenCommandLine(const std::string& received) {
    // No launch can pass a longer line; a longer text comes from elsewhere and
    // only its first part is used.
    std::wstring wide = ui::Widen(received);
    if (wide.size() > kMaxCommandLine) wide.resize(kMaxCommandLine);
    const std::string text = ui::Narrow(wide);
    TraceEvent("command line opened", text);
    PlayerHost& host = Host();
    const std::string line = WithoutQuotes(text);
    if (EndsWithM3u(line) && host.PathExists(line)) {
        host.Playlist().LoadPlaylistFile(line);
        return;
    }
    const std::vector<std::string> paths = SplitCommandLinePaths(line);
    for (const std::string& path : paths) {
        if (Player().transport.Quitting) break;  // the player closed while events ran
        Player().media.OpenFileTitle = std::string(TitleOf(path));
        host.Playlist().OpenMediaPath(path);
        ui::LetPendingEventsRun();
    }
}

}  // namespace tivolane
