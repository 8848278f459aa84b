/*
 * Runs a main button's command after ending the wake-up volume ramp, and keeps one hover mark per
 * button so that a mouse move asks for a redraw only when the mark changes.
 */
#include "player/mainwindow/main_buttons.h"

namespace tivolane {

void ClickMainButton(int index, AlarmState& alarm, CommandRunner& commands) {
    alarm.StopVolumeRamp = true;
    if (const int command = ButtonCommand(index)) commands.Run(command);
}

std::optional<int> HoverMarks::MouseMove(int hoverButton, bool overHoverButton) {
    // An out-of-range hover button, such as -1, never asks for a redraw.
    if (hoverButton < 0 || hoverButton >= kMainButtonCount) return std::nullopt;
    Mark& mark = marks_[static_cast<size_t>(hoverButton)];
    const Mark wanted = overHoverButton ? Mark::Over : Mark::Out;
    if (mark == wanted) return std::nullopt;
    mark = wanted;
    return overHoverButton ? 1 : 0;
}

}  // namespace tivolane
