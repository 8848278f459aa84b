// KIVmenu1, the context menu's control that sits, unseen, on the main
// window. The popup-menu component is created on first use from
// kivmeacx.ocx beside the program, without the registry (the registered
// class when that file is missing or refuses); it gets the player's menu
// settings through its property bag, is filled and shown through its
// dispatch interface, and reports the chosen item through its connection
// point. A click is handed on after the component's event has returned, so
// the menu is never rebuilt from inside its own click. When the component
// cannot be created, the menu is not shown and the trace says why, once.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <array>
#include <functional>

#include "common/handles_win.h"
#include "player/core/ports.h"
#include "player/core/views.h"

namespace tivolane {

class ContextMenuControl final : public ContextMenuView {
  public:
    // icons: the module holding the menu's bitmap resources. onClick gets
    // the chosen item's command number, posted to `queue`.
    ContextMenuControl(HINSTANCE icons, PendingEvents& queue, std::function<void(int)> onClick);
    ~ContextMenuControl() override;
    ContextMenuControl(const ContextMenuControl&) = delete;
    ContextMenuControl& operator=(const ContextMenuControl&) = delete;

    void Reset() override;
    void AddItem(const MenuItem& item) override;
    bool Show(int xTwips, int yTwips) override;

  private:
    class ClickSink;

    bool Ready();
    IDispatch* Icon(MenuIcon icon);

    HINSTANCE icons_;
    PendingEvents& queue_;
    std::function<void(int)> onClick_;
    bool failed_ = false;
    ui::ComPtr<IDispatch> control_;
    ui::ComPtr<IConnectionPoint> events_;
    DWORD cookie_ = 0;
    ClickSink* sink_ = nullptr;
    std::array<ui::ComPtr<IDispatch>, 7> pictures_;
};

}  // namespace tivolane
