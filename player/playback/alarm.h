// The wake-up alarm: WakeUp starts the first entry at volume 0 with the
// automatic volume off, then RampTick (every second) raises the volume by one
// step up to 128, unless a user action on the transport or the volume ends
// the ramp at the volume reached and brings the automatic volume back.
#pragma once

#include "player/core/controls.h"
#include "player/core/player_state.h"
#include "player/core/views.h"

namespace tivolane {

// What the alarm drives.
struct AlarmPorts {
    PlaylistControl& playlist;
    TransportControl& transport;
    PlayerView& view;
    PlayerTimers& timers;
};

void WakeUp(PlayerState& state, const AlarmPorts& ports);
void RampTick(PlayerState& state, const AlarmPorts& ports);

}  // namespace tivolane
