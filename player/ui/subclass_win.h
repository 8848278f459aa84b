// Replacement of a window's procedure: every message first goes to the
// procedure that was in place, then the observer sees it with that answer.
// The previous procedure is put back when the owner is destroyed or Remove
// is called (only if nobody replaced it again meanwhile). The owner may go
// while one of its window's messages is being handled (an observer or the
// previous procedure unloaded the window's form): that message then ends
// without the observer.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace tivolane::ui {

class WindowProcReplacement {
  public:
    using Observer = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

    WindowProcReplacement(HWND window, Observer observer);
    ~WindowProcReplacement();
    WindowProcReplacement(const WindowProcReplacement&) = delete;
    WindowProcReplacement& operator=(const WindowProcReplacement&) = delete;

    void Remove();
    bool Installed() const { return hook_ != nullptr; }

  private:
    struct Hook;
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The window's procedure as it was before (once).
    static void PutBack(HWND window, Hook& hook);

    HWND window_;
    // Shared with the messages being handled, which keep it alive to their end.
    std::shared_ptr<Hook> hook_;
};

}  // namespace tivolane::ui
