// The program's hidden application window: a top-level window that is never
// shown, whose caption is the application title. Other launches of the
// program find the running instance by looking for it, and bring it to the
// front by activating it: the activation is passed on to onActivated.
#pragma once

#include <functional>
#include <string>

#include "common/handles_win.h"

namespace tivolane::ui {

inline constexpr wchar_t kApplicationWindowClass[] = L"TivolaneApplication";

class ApplicationWindow {
public:
    explicit ApplicationWindow(const std::wstring& title);
    HWND Hwnd() const { return window_.Get(); }
    std::wstring Title() const;
    void SetTitle(const std::wstring& title);

    std::function<void()> onActivated;
    std::function<void()> onCloseRequest;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UniqueWindow window_;
};

}  // namespace tivolane::ui
