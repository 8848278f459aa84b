// The player's icon in the notification area, from construction to
// destruction: the window's icon (the system's application icon when the
// window has none) and its caption as tool tip. The icon's mouse events
// reach the window as WM_MOUSEMOVE messages whose x is the mouse message's
// number (515 left double-click, 517 right button released, ...). Its
// removal can be sent ahead, so that the shell removes the icon while the
// program goes on closing; destruction sends it if need be and waits only a
// short while for the shell's answer (the shell removes it all the same).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <optional>

#include "player/ui/call_answering_win.h"

namespace tivolane {

class TrayIcon {
  public:
    explicit TrayIcon(HWND window);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Sends the icon's removal to the shell, without waiting for its answer.
    void SendRemoval();

  private:
    NOTIFYICONDATAW data_{};
    bool added_ = false;
    std::optional<ui::StartedCall> removal_;
};

}  // namespace tivolane
