// Loading a list file of 10,000 entries into the playlist model: the text
// cut into paths, each path checked and appended (the host's file system
// answers "exists" at once, so the figure is the model's own work).
#include <benchmark/benchmark.h>

#include "player/playlist/m3u.h"
#include "player/playlist/playlist.h"
#include "tests/unit/playlist_fake_host.h"

namespace tivolane {
namespace {

void LoadTenThousandEntryList(benchmark::State& state) {
    std::vector<std::string> paths;
    for (int i = 0; i < 10000; ++i) {
        paths.push_back("C:\\Music\\Album " + std::to_string(i / 12) + "\\" +
                        std::to_string(i % 12) + " - A song of a usual length.mp3");
    }
    PlayerState player;
    FakePlaylistHost host(player);
    host.allPathsExist = true;
    host.logging = false;
    host.files["C:\\Lists\\long.m3u"] = PlaylistFileText(paths);
    for (auto _ : state) {
        host.list1.clear();
        host.list2.clear();
        player.media.MediaActive = false;
        Playliste list(player, host.Ports());
        list.LoadPlaylistFile("C:\\Lists\\long.m3u");
        if (list.Count() != 10000) state.SkipWithError("not every entry was added");
    }
}
BENCHMARK(LoadTenThousandEntryList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tivolane
