// The main tick, every 25 ms: while a file is active it follows the engine's
// position, moves on at the end of the file (also when its graph ends short
// of its duration, or a file without a duration ends), and acts on the control keys
// (play/pause, fast search, zoom, stop, next, previous, screenshot); at
// every tick it acts on the fixed combinations (Shift+Left/Right for A-B
// repeat, Ctrl+Left/Right for the rate) and keeps the A-B repeat, except
// in a tick where the play/pause, search or zoom key acted.
// The keys that are user actions (stop, next, previous, screenshot) run
// their commands; everything else outside the transport goes through ports.
#pragma once

#include <cstdint>
#include <functional>

#include "player/core/commands.h"
#include "player/core/ports.h"
#include "player/playback/transport.h"

namespace tivolane {

// Virtual-key codes the tick tests itself.
inline constexpr int kVkShift = 0x10;
inline constexpr int kVkControl = 0x11;
inline constexpr int kVkLeft = 0x25;
inline constexpr int kVkRight = 0x27;

// What the tick reads and drives besides the transport.
struct TickPorts {
    KeyState& keys;
    PlayerView& view;
    PlayerTimers& timers;
    VideoView& video;
    Desktop& desktop;
    PlaylistControl& playlist;  // the end of a file
    CommandRunner& commands;    // stop, next, previous and screenshot keys
    // true while an entry starts: its end waits until the start is over.
    std::function<bool()> entryStarting = [] { return false; };
};

class MainTick {
  public:
    MainTick(PlayerState& state, Transport& transport, TickPorts ports)
        : state_(state), transport_(transport), ports_(ports) {}

    void Tick();

  private:
    bool EndReached(bool positionAtEnd);
    // true when a key acted that ends the tick (play/pause, search, zoom).
    bool ControlKeys();
    void Combinations();

    PlayerState& state_;
    Transport& transport_;
    TickPorts ports_;
    bool shiftRightBefore_ = false;
};

}  // namespace tivolane
