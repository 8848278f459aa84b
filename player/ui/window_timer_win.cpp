#include "player/ui/window_timer_win.h"

#include "player/ui/guard_win.h"

namespace tivolane::ui {

WindowTimer::WindowTimer(Form& owner, UINT intervalMs, std::function<void()> tick, bool enabled)
    : owner_(owner), interval_(intervalMs), tick_(std::move(tick)), enabled_(enabled) {
    owner_.Attach(this);
    Arm();
}

WindowTimer::~WindowTimer() {
    if (owner_.IsLoaded()) KillTimer(owner_.Hwnd(), Id());
    owner_.Detach(this);
}

void WindowTimer::Arm() {
    if (!owner_.IsLoaded()) return;
    if (enabled_ && interval_ > 0) {
        SetTimer(owner_.Hwnd(), Id(), interval_, nullptr);
    } else {
        KillTimer(owner_.Hwnd(), Id());
    }
}

void WindowTimer::SetEnabled(bool enabled) {
    // Arming again would restart the countdown: a timer switched on at every
    // tick of a faster one would never come due.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Arm();
}

void WindowTimer::SetInterval(UINT intervalMs) {
    interval_ = intervalMs;
    Arm();
}

bool WindowTimer::OnParentMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    if (message != WM_TIMER || wParam != Id()) return false;
    *result = 0;
    if (enabled_) Guarded("WindowTimer tick", tick_, [] {});
    return true;
}

}  // namespace tivolane::ui
