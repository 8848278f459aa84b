// What the desktop's own inputs mean to the player: a turn of the mouse
// wheel over one of its windows (read by the main tick: volume, frame
// steps, search and zoom), and the keyboard's media keys, which run as
// commands like the buttons they stand for.
#pragma once

#include <cstdint>

#include "player/core/player_state.h"

namespace tivolane {

// A wheel message's signed amount (positive away from the user): WheelDelta
// becomes its sign and WheelAccum adds it, so two notches before the next
// tick count once in WheelDelta and twice in WheelAccum. It also lets a held
// key act again and marks the transport as not paused.
void WheelTurned(TransportState& transport, int32_t amount);

enum class MediaKey { PlayPause, Stop, Next, Previous };

// The command a media key runs: play/pause pauses what plays and plays
// what does not.
int MediaKeyCommand(MediaKey key, const TransportState& transport);

}  // namespace tivolane
