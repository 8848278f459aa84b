// Replacement of a window's procedure: every message first goes to the
// procedure that was in place, then the observer sees it with that answer.
// The previous procedure is put back when the owner is destroyed or Remove
// is called (only if nobody replaced it again meanwhile).
#pragma once

#include <windows.h>

#include <functional>

namespace tivolane::ui {

class WindowProcReplacement {
public:
    using Observer = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    WindowProcReplacement(HWND window, Observer observer);
    ~WindowProcReplacement();
    WindowProcReplacement(const WindowProcReplacement&) = delete;
    WindowProcReplacement& operator=(const WindowProcReplacement&) = delete;

    void Remove();
    bool Installed() const { return previous_ != nullptr; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    WNDPROC previous_ = nullptr;
    Observer observer_;
};

}  // namespace tivolane::ui
