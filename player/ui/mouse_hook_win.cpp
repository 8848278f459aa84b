/*
 * Installs a WH_MOUSE hook for the calling thread and forwards each mouse message it sees to the
 * owner's callback. The static HookProc has no instance pointer, so the thread_local threadHook
 * holds the one installed owner. A second ThreadMouseHook on the same thread installs nothing and
 * reports Installed() as false.
 */
#include "player/ui/mouse_hook_win.h"

#include "player/ui/guard_win.h"

namespace tivolane::ui {
namespace {

// The hook procedure has no context of its own: the thread's one hook.
thread_local ThreadMouseHook* threadHook = nullptr;

}  // namespace

ThreadMouseHook::ThreadMouseHook(std::function<void(HWND, UINT)> onMessage)
    : onMessage_(std::move(onMessage)) {
    if (threadHook) return;
    hook_ = SetWindowsHookExW(WH_MOUSE, &ThreadMouseHook::HookProc, nullptr, GetCurrentThreadId());
    if (hook_) threadHook = this;
}

ThreadMouseHook::~ThreadMouseHook() {
    if (!hook_) return;
    UnhookWindowsHookEx(hook_);
    threadHook = nullptr;
}

LRESULT CALLBACK ThreadMouseHook::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto next = [&] { return CallNextHookEx(nullptr, code, wParam, lParam); };
    return Guarded(
        "ThreadMouseHook::HookProc",
        [&] {
            // Only HC_ACTION reports a message to the callback; every other code is passed on
            // directly.
            if (code == HC_ACTION && threadHook && threadHook->onMessage_) {
                const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
                threadHook->onMessage_(mouse->hwnd, static_cast<UINT>(wParam));
            }
            return next();
        },
        next);
}

}  // namespace tivolane::ui
