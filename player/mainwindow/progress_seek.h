// Seeking with the main window's progress bar, while a file is loaded.
// A left press or drag holds the file paused at the pointer and shows each
// position; a right press or drag creeps toward the pointer by a hundredth
// of the distance per move; the release plays from there. A left press
// also clears an A-B repeat (a drag does not). Pointer positions arrive in
// seconds of the bar's scale (0 at the left edge, the duration at the right).
#pragma once

#include <string>

#include "player/core/player_state.h"

namespace tivolane {

class SeekHost {
  public:
    virtual ~SeekHost() = default;
    virtual void PauseAt(double seconds) = 0;
    virtual void PlayFrom(double seconds) = 0;
    virtual void DrawProgress(double seconds) = 0;
    // Position read back from the engine into the state, and the time display redrawn.
    virtual void ShowEnginePosition() = 0;
    virtual void SetProgressTip(const std::string& text) = 0;
    virtual void LetPendingEventsRun() = 0;
};

// `button` 1 left, 2 right; `buttons` the ones held (1 left, 2 right).
void ProgressMouseDown(PlayerState& state, SeekHost& host, int button, double seconds);
void ProgressMouseMove(PlayerState& state, SeekHost& host, int buttons, double seconds);
void ProgressMouseUp(PlayerState& state, SeekHost& host, int button, double seconds);

}  // namespace tivolane
