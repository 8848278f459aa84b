// What the wine tests of the full-screen control bar share: a command
// runner that records what it is asked, and a bar at a display scale over
// fake playback that is playing (pause shows in front). The bar is unloaded
// with the rig.
#pragma once

#include <vector>

#include "common/display_scale.h"
#include "player/core/commands.h"
#include "player/playback/transport.h"
#include "player/ui/event_queue_win.h"
#include "player/video/control_bar_win.h"
#include "tests/unit/playback_fakes.h"

namespace tivolane::testing {

class RecordedCommands : public CommandRunner {
  public:
    bool Run(int number, double) override {
        run.push_back(number);
        return true;
    }
    std::vector<int> run;
};

struct ControlBarParts {
    explicit ControlBarParts(DisplayScale scale = {})
        : bar{ControlBarLinks{.state = state,
                              .commands = commands,
                              .transport = transport,
                              .events = events,
                              .playlistShown = [] { return false; }},
              scale} {
        state.transport.Paused = false;
    }
    ~ControlBarParts() { bar.Unload(); }
    ControlBarParts(const ControlBarParts&) = delete;
    ControlBarParts& operator=(const ControlBarParts&) = delete;

    PlayerState state;
    RecordedCommands commands;
    FakeEngine engine;
    FakeView view;
    Transport transport{state, engine, view};
    ui::EventQueue events;
    ControlBar bar;
};

}  // namespace tivolane::testing
