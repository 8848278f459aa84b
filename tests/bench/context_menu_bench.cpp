// The context menu's own work per command, with the control and the rest of
// the player faked: the rebuild before a showing (a video file, two
// monitors: 23 items) and a command that changes the state first.
#include <benchmark/benchmark.h>

#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

void BM_RunCommand(benchmark::State& run) {
    PlayerState state;
    TextTables texts;
    FillTexts(texts, kFrench);
    testing::FakeView view;
    testing::FakePlayerPorts host;
    host.monitors = 2;
    state.media.AudioOnly = false;
    ContextMenu menu(state, host.ContextMenuPortsWith(view, texts));
    const int command = static_cast<int>(run.range(0));
    for (auto _ : run) {
        menu.RunCommand(command);
        host.actions.clear();
    }
    benchmark::DoNotOptimize(host.menuItems.data());
}
BENCHMARK(BM_RunCommand)->Arg(kMenuRebuild)->Arg(8);

}  // namespace
}  // namespace tivolane
