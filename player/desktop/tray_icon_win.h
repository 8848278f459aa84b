// The player's icon in the notification area, from construction to
// destruction: the window's icon (the system's application icon when the
// window has none) and its caption as tool tip. The icon's mouse events
// reach the window as WM_MOUSEMOVE messages whose x is the mouse message's
// number (515 left double-click, 517 right button released, ...). Its
// removal waits only a short while for the shell's answer (the shell
// removes it all the same).
#pragma once

#include <windows.h>
#include <shellapi.h>

namespace tivolane {

class TrayIcon {
  public:
    explicit TrayIcon(HWND window);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

  private:
    NOTIFYICONDATAW data_{};
    bool added_ = false;
};

}  // namespace tivolane
