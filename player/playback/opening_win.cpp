#include <windows.h>

#include <cctype>

#include "player/playback/opening.h"
#include "player/playback/player_host_win.h"
#include "player/startup/player_state.h"
#include "player/startup/trace.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

constexpr size_t kMaxCommandLine = 32767;

bool EndsWithM3u(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".m3u";
}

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
        if (Player().Quitting) break;  // the player closed while events ran
        Player().OpenFileTitle = FileTitleOf(path);
        host.Playlist().OpenMediaPath(path);
        ui::LetPendingEventsRun();
    }
}

}  // namespace tivolane
