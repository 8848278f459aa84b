// What the main window's load and its drag set in the player state: the
// engine and display defaults of a start, and the video window's place kept
// below the screen's top and recorded in twips. Portable arithmetic; the
// main window (main_window_win) applies it to the real windows.
#pragma once

#include "common/display_scale.h"

#include <string>

#include "player/core/player_state.h"

namespace tivolane {

// The defaults of the engine and the displays at start: rate 1, first
// monitor, windowed, paused, sound only, 25 frames a second, aspect kept,
// nothing loaded, volume 128, the system folder and the start title
// ("~~ <maker's address> ~~.Tivolane.  Version 1.0.0").
void ApplyStartDefaults(PlayerState& state, const std::string& systemDir);

// The video window's top-left corner in pixels, once kept at or below the
// screen's top; moved tells whether the window must go there.
struct VideoWindowPlace {
    int left = 0;
    int top = 0;
    bool moved = false;
};
VideoWindowPlace KeptBelowScreenTop(int left, int top);

// VideoWindowLeft and VideoWindowTop in kept twips (common/twips.h) of a
// place on a screen at `scale`.
void RecordVideoWindowPlace(VideoState& video, const VideoWindowPlace& place,
                            DisplayScale scale = {});

}  // namespace tivolane
