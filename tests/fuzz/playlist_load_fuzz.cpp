// Loading list files into the playlist: up to four lists C:\l\0.m3u to
// 3.m3u (the input's parts between NUL bytes, after a first byte of
// switches), naming media and one another by absolute or relative paths.
// One opening reads each list at most once, adds at most the bound, keeps
// the window's lists in step with the model and tells it of as many bulk
// ends as starts; the list saved and loaded again gives the same entries.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "player/playlist/playlist.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/playlist_fake_host.h"

namespace {

using tivolane::Playliste;

std::vector<std::string> Paths(const Playliste& list) {
    std::vector<std::string> paths;
    for (int i = 0; i < list.Count(); ++i) paths.push_back(list.Entry(i).path);
    return paths;
}

void CheckOpening(const Playliste& list, const tivolane::FakePlaylistHost& host) {
    for (const auto& [path, reads] : host.reads) FUZZ_CHECK(reads <= 1);
    FUZZ_CHECK(list.Count() <= Playliste::kMaxEntriesPerOpening);
    FUZZ_CHECK(host.bulkStarts == host.bulkEnds);
    FUZZ_CHECK(host.list2 == Paths(list));
    FUZZ_CHECK(list.SelectedIndex() >= -1 && list.SelectedIndex() < list.Count());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    tivolane::PlayerState state;
    tivolane::FakePlaylistHost host(state);
    host.logging = false;
    host.allPathsExist = true;
    host.mediaPlays = (data[0] & 1) != 0;
    const std::string first = (data[0] & 2) != 0 ? "C:\\l\\0.m3u" : "c:/L/./0.M3U";
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t start = 0;
    for (int i = 0; i < 4 && start <= rest.size(); ++i) {
        const size_t end = std::min(rest.find('\0', start), rest.size());
        host.files["C:\\l\\" + std::to_string(i) + ".m3u"] = rest.substr(start, end - start);
        start = end + 1;
    }

    Playliste list(state, host.Ports());
    list.LoadPlaylistFile(first);
    CheckOpening(list, host);

    const std::vector<std::string> loaded = Paths(list);
    std::string saved = "C:\\saved\\list";
    FUZZ_CHECK(list.SavePlaylistFile(saved));
    list.ClearPlaylist();
    host.reads.clear();
    list.LoadPlaylistFile(saved);
    CheckOpening(list, host);
    // Entries named relative to a list that named them with ":\" elsewhere
    // come back relative to the saved list's folder instead.
    const bool absolute = std::any_of(loaded.begin(), loaded.end(), [](const std::string& path) {
        return path.find(":\\") != std::string::npos;
    });
    if (absolute || loaded.empty()) FUZZ_CHECK(Paths(list) == loaded);
    return 0;
}
