// The ten buttons of the main window: what a click on each does, and the
// hover marks that decide when a button is redrawn as the pointer moves.
// Button indices: 0 open, 1 previous, 2 next, 3 play, 4 pause, 5 stop,
// 6 playlist, 7 minimise, 8 full screen, 9 close. The windows, dialogs and
// the playlist are reached through MainButtonsHost.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "player/playback/transport.h"
#include "player/core/player_state.h"

namespace tivolane {

inline constexpr int kMainButtonCount = 10;

class MainButtonsHost {
  public:
    virtual ~MainButtonsHost() = default;
    // The open dialog: the chosen full path, or "" when cancelled.
    virtual std::string AskFileToOpen() = 0;
    virtual void OpenMediaPath(const std::string& path) = 0;
    virtual void SetMainTimers(bool enabled) = 0;
    virtual void LetPendingEventsRun() = 0;
    virtual int EntryCount() = 0;
    virtual void PlayEntry(int index) = 0;
    virtual bool PlaylistWindowVisible() = 0;
    virtual void ShowPlaylistWindow() = 0;
    virtual void HidePlaylistWindow() = 0;
    virtual void DragMainWindow() = 0;
    virtual void MinimiseMainWindow() = 0;
    virtual void EnterFullScreen() = 0;
    virtual void ShowWindowed() = 0;
    // The main window's start-up has completed.
    virtual bool LoadComplete() = 0;
    virtual void QuitPlayer() = 0;
};

// A click on button `index` (anything else is ignored).
void ClickMainButton(int index, PlayerState& state, Transport& transport, MainButtonsHost& host);

// The hover marks: each button remembers whether the hover tracking last
// drew it "over" or "out" (neither at first), so it is redrawn only when
// that changes.
class HoverMarks {
  public:
    // A plain mouse move of the thread, to the hover button itself or not:
    // the state to draw the hover button in (1 hover, 0 normal), or none.
    std::optional<int> MouseMove(int hoverButton, bool overHoverButton);

  private:
    enum class Mark { None, Over, Out };
    std::array<Mark, kMainButtonCount> marks_{};
};

}  // namespace tivolane
