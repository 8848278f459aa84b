// The desktop around the player on Win32: the screen saver held off while
// media plays and allowed again (for now the state keeps the wish; the
// system switch comes with the desktop integration), and the shutdown at
// the end of a playlist through the shell's "shutdown /s /t 30", and web
// pages opened in the user's browser.
// TIVOLANE_NO_SHUTDOWN keeps that request from reaching the system (the
// trace still shows it).
#pragma once

#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/views.h"

namespace tivolane {

class SystemDesktop final : public Desktop {
  public:
    SystemDesktop(UiState& ui, PlayerTimers& timers, Lifetime& lifetime)
        : ui_(ui), timers_(timers), lifetime_(lifetime) {}

    void KeepScreenAwake() override { ui_.ScreenSaverActive = false; }
    void AllowScreenSaver() override { ui_.ScreenSaverActive = true; }
    void ShutdownComputer() override;
    void OpenWebPage(const std::string& address) override;

  private:
    UiState& ui_;
    PlayerTimers& timers_;
    Lifetime& lifetime_;
};

}  // namespace tivolane
