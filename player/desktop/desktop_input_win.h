// The desktop's inputs on Win32, each a part of a form that sees its
// messages first and lets them go on:
// - WheelListener: WM_MOUSEWHEEL over the form turns into WheelDelta and
//   WheelAccum for the main tick. One listener serves any number of forms:
//   form.Attach(&listener) for each (the main window, the video window,
//   the volume indicator, the control bar); detach before it goes.
// - MediaKeys: the keyboard's play/pause, stop, next and previous keys run
//   their commands, from WM_APPCOMMAND while a player window has the focus
//   and from system-wide hot keys where no other program holds them.
#pragma once

#include <windows.h>

#include <vector>

#include "player/core/commands.h"
#include "player/core/player_state.h"
#include "player/ui/form_win.h"

namespace tivolane {

class WheelListener final : public ui::FormPart {
  public:
    explicit WheelListener(TransportState& transport) : transport_(transport) {}
    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    TransportState& transport_;
};

class MediaKeys final : public ui::FormPart {
  public:
    // Attaches itself to the loaded form and registers the hot keys it can.
    MediaKeys(ui::Form& form, CommandRunner& commands, const TransportState& transport);
    ~MediaKeys() override;
    MediaKeys(const MediaKeys&) = delete;
    MediaKeys& operator=(const MediaKeys&) = delete;

    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    ui::Form& form_;
    CommandRunner& commands_;
    const TransportState& transport_;
    std::vector<int> hotKeys_;  // the identifiers registered
};

}  // namespace tivolane
