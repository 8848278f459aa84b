#include "player/ui/tool_tips_win.h"

#include <commctrl.h>

namespace tivolane::ui {

ToolTips::ToolTips(HWND owner) : owner_(owner) {}

// Made at the first tip, not with the owner: the common controls then load
// once the window is on screen, not in its way (under Wine they take some
// 20 ms to start).
void ToolTips::Create() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    tips_.Reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
}

void ToolTips::SetText(HWND tool, const std::wstring& text) {
    if (!tool || (!tips_ && text.empty())) return;
    if (!tips_) Create();
    if (!tips_) return;
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    // The query copies the tool's present text: give it room of its own.
    wchar_t present[1024] = {};
    info.lpszText = present;
    const bool known =
        SendMessageW(tips_.Get(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    if (text.empty()) {
        if (known) SendMessageW(tips_.Get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    } else if (known) {
        SendMessageW(tips_.Get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        SendMessageW(tips_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

}  // namespace tivolane::ui
