// While a PerMonitorDpiScope lives, the windows the calling thread creates
// are per-monitor aware (version 2, or the first version on systems that lack
// it): the system never stretches them, their
// sizes and the pointer's places are the screen pixels of the monitor they
// are on, and the menu scales itself. The thread's previous context comes
// back when the scope ends. Where the system lacks
// SetThreadDpiAwarenessContext (before Windows 10 1607) nothing happens.
#pragma once

#include <windows.h>

namespace kivmenu {

class PerMonitorDpiScope {
  public:
    PerMonitorDpiScope();
    ~PerMonitorDpiScope();
    PerMonitorDpiScope(const PerMonitorDpiScope&) = delete;
    PerMonitorDpiScope& operator=(const PerMonitorDpiScope&) = delete;

  private:
    HANDLE previous_ = nullptr;  // the thread's context before; null: nothing to restore
};

}  // namespace kivmenu
