/*
 * Creates the hidden application window and routes its activation and close messages to the
 * owner's callbacks. The window class is registered once per process, and the constructor passes
 * this as the creation parameter, which HandleMessage gives to WindowObject along with each
 * message's lParam.
 */
#include "player/ui/application_window_win.h"

#include "player/ui/guard_win.h"

namespace tivolane::ui {

ApplicationWindow::ApplicationWindow(const std::wstring& title) {
    // The lambda runs once per process; the result of registration is not checked.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &ApplicationWindow::WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kApplicationWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    // WS_POPUP without WS_VISIBLE, zero size and WS_EX_TOOLWINDOW keep the window unseen and off
    // the taskbar.
    window_.Reset(CreateWindowExW(WS_EX_TOOLWINDOW, kApplicationWindowClass, title.c_str(),
                                  WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                                  this));
}

LRESULT CALLBACK ApplicationWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    return GuardedWindowMessage("ApplicationWindow::WindowProc", &ApplicationWindow::HandleMessage,
                                window, message, wParam, lParam);
}

LRESULT ApplicationWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* owner = WindowObject<ApplicationWindow>(window, message, lParam);
    // Only activation is forwarded, not deactivation; with no handler set, the default processing
    // runs.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && owner && owner->onActivated) {
        owner->onActivated();
        return 0;
    }
    // WM_CLOSE is always answered with 0, so DefWindowProcW never destroys the window; closing is
    // left to the handler.
    if (message == WM_CLOSE && owner) {
        // Asked to close by another launch: the player's quit takes care of it.
        if (owner->onCloseRequest) owner->onCloseRequest();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring ApplicationWindow::Title() const {
    wchar_t buffer[256] = {};
    // Titles longer than 255 characters come back cut.
    GetWindowTextW(window_.Get(), buffer, 256);
    return buffer;
}

void ApplicationWindow::SetTitle(const std::wstring& title) {
    SetWindowTextW(window_.Get(), title.c_str());
}

}  // namespace tivolane::ui
