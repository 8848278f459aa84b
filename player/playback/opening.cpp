#include "player/playback/opening.h"

#include <algorithm>

#include "common/paths.h"
#include "common/text_case.h"
#include "player/core/trace.h"

namespace tivolane {
namespace {

// No launch can pass a longer line (in UTF-16 units).
constexpr size_t kMaxCommandLine = 32767;

size_t FindNoCase(const std::string& text, const std::string& what, size_t from) {
    if (what.empty() || from >= text.size()) return std::string::npos;
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                what.begin(), what.end(), SameLetterIgnoringCase);
    return it == text.end() ? std::string::npos : static_cast<size_t>(it - text.begin());
}

}  // namespace

std::string WithoutQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '"'; });
    return out;
}

std::vector<std::string> SplitCommandLinePaths(const std::string& text) {
    std::vector<std::string> paths;
    if (text.empty()) return paths;
    const std::string separator = text.substr(0, 3);
    size_t start = 0;
    while (true) {
        const size_t next = FindNoCase(text, separator, start + 3);
        if (next == std::string::npos) {
            paths.push_back(text.substr(start));
            return paths;
        }
        // The character before the next path (the blank between two) is dropped.
        paths.push_back(text.substr(start, next - 1 - start));
        start = next;
    }
}

std::string CutToUtf16Units(const std::string& text, size_t units) {
    size_t used = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;        // inside a character
        const size_t width = byte >= 0xF0 ? 2 : 1;  // past the basic plane: a surrogate pair
        if (used + width > units) return text.substr(0, i);
        used += width;
    }
    return text;
}

void OpenCommandLine(const std::string& received, PlayerState& state, Playliste& playlist,
                     FileSystem& files, PendingEvents& events, Dialogs& dialogs) {
    // A longer text comes from elsewhere than a launch: only its first part is used.
    const std::string text = CutToUtf16Units(received, kMaxCommandLine);
    TraceEvent("command line opened", text);
    const std::string line = WithoutQuotes(text);
    if (IsListPath(line) && files.PathExists(line)) {
        playlist.LoadPlaylistFile(line);
        return;
    }
    const std::vector<std::string> paths = SplitCommandLinePaths(line);
    for (const std::string& path : paths) {
        if (state.transport.Quitting) break;  // the player closed while events ran
        state.media.OpenFileTitle = std::string(TitleOf(path));
        playlist.OpenMediaPath(path);
        events.LetPendingEventsRun();
    }
    if (!paths.empty()) dialogs.SetStartFolder(std::string(FolderOf(paths.front())));
}

}  // namespace tivolane
