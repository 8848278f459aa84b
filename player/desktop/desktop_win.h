// The desktop around the player on Win32: the screen saver and the
// display's power saving held off while media plays and given back as they
// were (the system's settings are changed for the session only, never in
// the user's profile, and put back when this object goes at the latest),
// the shutdown at the end of a playlist through the shell's
// "shutdown /s /t 30", and web pages opened in the user's browser.
// TIVOLANE_NO_SHUTDOWN keeps that request from reaching the system (the
// trace still shows it).
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/views.h"

namespace tivolane {

class SystemDesktop final : public Desktop {
  public:
    SystemDesktop(UiState& ui, PlayerTimers& timers, Lifetime& lifetime)
        : ui_(ui), timers_(timers), lifetime_(lifetime) {}
    ~SystemDesktop() override;
    SystemDesktop(const SystemDesktop&) = delete;
    SystemDesktop& operator=(const SystemDesktop&) = delete;

    void KeepScreenAwake() override;
    void AllowScreenSaver() override;
    void ShutdownComputer() override;
    void OpenWebPage(const std::string& address) override;

  private:
    UiState& ui_;
    PlayerTimers& timers_;
    Lifetime& lifetime_;
    // The screen saver, power-off and low-power switches as they were
    // before the player held them off; set while they are held.
    std::optional<std::array<UINT, 3>> heldSwitches_;
};

}  // namespace tivolane
