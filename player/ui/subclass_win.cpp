#include "player/ui/subclass_win.h"

#include "player/ui/guard_win.h"

namespace tivolane::ui {
namespace {

constexpr wchar_t kOwnerProperty[] = L"Tivolane.ProcReplacement";

}  // namespace

WindowProcReplacement::WindowProcReplacement(HWND window, Observer observer)
    : window_(window), observer_(std::move(observer)) {
    if (!IsWindow(window_)) return;
    SetPropW(window_, kOwnerProperty, this);
    previous_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcReplacement::Procedure)));
    if (!previous_) RemovePropW(window_, kOwnerProperty);
}

WindowProcReplacement::~WindowProcReplacement() { Remove(); }

void WindowProcReplacement::Remove() {
    if (!previous_) return;
    if (IsWindow(window_)) {
        const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC));
        if (current == &WindowProcReplacement::Procedure) {
            SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        }
        RemovePropW(window_, kOwnerProperty);
    }
    previous_ = nullptr;
}

LRESULT CALLBACK WindowProcReplacement::Procedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
    auto* owner = static_cast<WindowProcReplacement*>(GetPropW(window, kOwnerProperty));
    if (!owner || !owner->previous_) return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = owner->previous_;
    if (message == WM_NCDESTROY) {
        // The window goes away: put the old procedure back before it does.
        owner->Remove();
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }
    const LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);
    // The old procedure has answered already: a failing observer changes
    // nothing of that answer, and the message must not be handled twice.
    Guarded(
        "WindowProcReplacement::Procedure",
        [&] {
            if (owner->observer_) owner->observer_(message, wParam, lParam);
        },
        [] {});
    return result;
}

}  // namespace tivolane::ui
