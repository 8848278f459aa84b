// The desktop's inputs on Win32, each a part of a form that sees its
// messages first and lets them go on:
// - WheelListener: WM_MOUSEWHEEL over the forms it is given (the main
//   window, the video window, the volume indicator, the control bar) turns
//   into WheelDelta and WheelAccum for the main tick, while it listens (not
//   at first: the opening of a file switches it on). It attaches itself to
//   those forms and detaches itself when it goes, so the forms must outlive
//   it.
// - MediaKeys: the keyboard's play/pause, stop, next and previous keys run
//   their commands, from WM_APPCOMMAND while a player window has the focus
//   and from system-wide hot keys where no other program holds them.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

#include "player/core/commands.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/ui/form_win.h"

namespace tivolane {

class WheelListener final : public ui::FormPart, public WheelSwitch {
  public:
    WheelListener(TransportState& transport, std::initializer_list<ui::Form*> forms);
    ~WheelListener() override;
    WheelListener(const WheelListener&) = delete;
    WheelListener& operator=(const WheelListener&) = delete;

    void ListenToWheel(bool on) override { listening_ = on; }
    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    TransportState& transport_;
    std::vector<ui::Form*> forms_;
    bool listening_ = false;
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
