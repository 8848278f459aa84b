#include "player/desktop/tray_icon_win.h"

#include <cwchar>

#include "player/core/trace.h"

namespace tivolane {

TrayIcon::TrayIcon(HWND window) {
    data_.cbSize = sizeof(data_);
    data_.hWnd = window;
    data_.uID = 1;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = WM_MOUSEMOVE;
    data_.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
    if (!data_.hIcon) data_.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    GetWindowTextW(window, data_.szTip, static_cast<int>(std::size(data_.szTip)));
    added_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
    TraceEvent("tray icon", added_ ? "added" : "not added");
}

TrayIcon::~TrayIcon() {
    if (!added_) return;
    Shell_NotifyIconW(NIM_DELETE, &data_);
    TraceEvent("tray icon", "removed");
}

}  // namespace tivolane
