#include "player/desktop/tray_icon_win.h"

#include <cwchar>

#include "player/core/trace.h"

namespace tivolane {
namespace {

// How long the removal of the icon waits for the shell's answer.
constexpr DWORD kRemovalAnswerMs = 250;

}  // namespace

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

void TrayIcon::SendRemoval() {
    if (!added_ || removal_) return;
    // The shell answers once it has dealt with the removal; under Wine on a
    // display without a window manager that takes it 2 s (it waits to see its
    // icon's window withdrawn), and a program on its way out must not wait
    // for it: the request is sent from a thread of its own.
    removal_.emplace([data = data_]() mutable { Shell_NotifyIconW(NIM_DELETE, &data); });
}

TrayIcon::~TrayIcon() {
    if (!added_) return;
    SendRemoval();
    const bool answered = removal_->Wait(kRemovalAnswerMs);
    TraceEvent("tray icon", answered ? "removed" : "removal sent");
}

}  // namespace tivolane
