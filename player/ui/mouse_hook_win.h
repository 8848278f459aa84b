// A mouse hook of the calling thread: every mouse message of the thread's
// windows is shown to `onMessage` (the target window and the message)
// before it is dispatched, then passed on to the next hook. One hook per
// thread; it is removed when the owner goes. The callback must be quick and
// must not let messages run.
#pragma once

#include <windows.h>

#include <functional>

namespace tivolane::ui {

class ThreadMouseHook {
  public:
    explicit ThreadMouseHook(std::function<void(HWND target, UINT message)> onMessage);
    ~ThreadMouseHook();
    ThreadMouseHook(const ThreadMouseHook&) = delete;
    ThreadMouseHook& operator=(const ThreadMouseHook&) = delete;

    // false when the system refused the hook.
    bool Installed() const { return hook_ != nullptr; }

  private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);

    std::function<void(HWND, UINT)> onMessage_;
    HHOOK hook_ = nullptr;
};

}  // namespace tivolane::ui
