// The display monitors of the desktop, read from the system again on every
// LoadVirtualScreen, numbered from 1 in the order the system reports them:
// each with its rectangle, its work area (without the task bar), whether it
// is the main monitor and its device name.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "player/core/ports.h"

namespace tivolane {

struct Monitor {
    HMONITOR handle = nullptr;
    RECT bounds{};
    RECT work{};
    bool IsMainMonitor = false;
    std::wstring Name;
};

class VirtualScreen final : public Screens {
  public:
    int LoadVirtualScreen() override;
    // Monitor n is Monitors()[n - 1].
    const std::vector<Monitor>& Monitors() const { return monitors_; }

  private:
    std::vector<Monitor> monitors_;
};

}  // namespace tivolane
