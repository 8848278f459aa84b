// What the options window's boxes change in the player state: full screen
// at start, shutting the computer down at the end of the playlist, the
// alarm, and the screenshot format. The alarm and the shutdown exclude each
// other, and so do the shutdown and the playlist loop. Each function
// returns what the window's boxes must show afterwards.
#pragma once

#include <functional>
#include <string>

#include "player/core/player_state.h"
#include "player/language/texts.h"

namespace tivolane {

// Full screen at start turned over. The full-screen flag follows it at
// once only while no video picture shows: a picture showing stays as it
// is, and the flag must keep saying so; the flag follows the choice when
// the next picture opens. Returns the new value.
bool ToggleStartFullScreen(PlayerState& state);

struct ShutdownAnswer {
    bool changed = false;  // false: the user declined, nothing changed
    bool shutdown = false;
    bool alarm = false;
    bool loop = false;
};

// Shutdown at the end turned over: off at once; on only when `ask`
// (the question of MenuTexts 50, titled MenuTexts 51) answers yes, and
// then the alarm and the playlist loop go off.
ShutdownAnswer ToggleShutdownAtEnd(
    PlayerState& state, const TextTables& texts,
    const std::function<bool(const std::string& message, const std::string& title)>& ask);

// The alarm turned over; turning it on turns the shutdown at the end off
// without asking and arms it again for its next time. Returns the alarm.
bool ToggleAlarm(PlayerState& state);

// A click on a screenshot-format box: `jpgBox` true for "JPG", false for
// "BMP"; `tickedNow` the clicked box's tick after the click. The two
// boxes always differ. Returns the new CaptureJpeg.
bool ChooseScreenshotFormat(OptionsState& options, bool jpgBox, bool tickedNow);

}  // namespace tivolane
