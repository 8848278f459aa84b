// The main tick's own work per call, with the engine and the windows faked:
// a file playing, no key held (the common case), and a key held.
#include <benchmark/benchmark.h>

#include "tests/unit/playback_fakes.h"

namespace tivolane {
namespace {

void BM_MainTick(benchmark::State& run) {
    PlayerState state;
    testing::FakeEngine engine;
    testing::FakeView buttons;
    testing::FakePlayerPorts host;
    Transport transport(state, engine, buttons);
    Commands commands(state, host.CommandPortsWith(transport, buttons));
    MainTick tick(state, transport, host.TickPortsWith(buttons, commands));
    state.media.Duration = engine.duration = 3600;
    state.media.MediaActive = true;
    state.transport.Paused = false;
    state.transport.Playing = true;
    state.options.KeyZoom = 'Z';
    state.media.AudioOnly = false;
    if (run.range(0)) host.keys = {'Z'};
    double position = 0;
    for (auto _ : run) {
        engine.position = position += 0.025;
        if (position > 3000) position = 0;
        tick.Tick();
        engine.calls.clear();
        host.actions.clear();
    }
}
BENCHMARK(BM_MainTick)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tivolane
