// The ten buttons of the main window: what a click on each does, and the
// hover marks that decide when a button is redrawn as the pointer moves.
// Button indices: 0 open, 1 previous, 2 next, 3 play, 4 pause, 5 stop,
// 6 playlist, 7 minimise, 8 full screen, 9 close. What a button does is its
// command's (core/commands.h).
#pragma once

#include <array>
#include <optional>

#include "player/core/commands.h"
#include "player/core/player_state.h"

namespace tivolane {

inline constexpr int kMainButtonCount = 10;

// A click on button `index`: every click ends the wake-up volume ramp,
// then the button's command runs (any other index runs nothing).
void ClickMainButton(int index, AlarmState& alarm, CommandRunner& commands);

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
