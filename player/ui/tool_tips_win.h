// Tool tips of the child windows of one window: a tip window owned by it,
// showing each tool's text while the pointer rests on that tool. Setting a
// tool's text again replaces it (a text that follows the pointer is set on
// every move). The tip window is made at the first text set.
#pragma once

#include <windows.h>

#include <string>

#include "common/handles_win.h"

namespace tivolane::ui {

class ToolTips {
  public:
    explicit ToolTips(HWND owner);
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // The text of `tool` (a child window of the owner); "" removes its tip.
    void SetText(HWND tool, const std::wstring& text);

  private:
    void Create();

    HWND owner_;
    UniqueWindow tips_;
};

}  // namespace tivolane::ui
