#include "player/ui/subclass_win.h"

#include "player/ui/guard_win.h"

namespace tivolane::ui {
namespace {

constexpr wchar_t kOwnerProperty[] = L"Tivolane.ProcReplacement";

}  // namespace

// What a message being handled needs of the replacement; the window's
// property points at it.
struct WindowProcReplacement::Hook : std::enable_shared_from_this<Hook> {
    WNDPROC previous = nullptr;
    Observer observer;
    bool removed = false;
};

WindowProcReplacement::WindowProcReplacement(HWND window, Observer observer) : window_(window) {
    if (!IsWindow(window_)) return;
    auto hook = std::make_shared<Hook>();
    hook->observer = std::move(observer);
    SetPropW(window_, kOwnerProperty, hook.get());
    hook->previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcReplacement::Procedure)));
    if (!hook->previous) {
        RemovePropW(window_, kOwnerProperty);
        return;
    }
    hook_ = std::move(hook);
}

WindowProcReplacement::~WindowProcReplacement() { Remove(); }

void WindowProcReplacement::Remove() {
    if (!hook_) return;
    PutBack(window_, *hook_);
    hook_.reset();
}

void WindowProcReplacement::PutBack(HWND window, Hook& hook) {
    if (hook.removed) return;
    hook.removed = true;
    if (!IsWindow(window)) return;
    const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (current == &WindowProcReplacement::Procedure) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook.previous));
    }
    RemovePropW(window, kOwnerProperty);
}

LRESULT CALLBACK WindowProcReplacement::Procedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
    auto* found = static_cast<Hook*>(GetPropW(window, kOwnerProperty));
    if (!found || found->removed) return DefWindowProcW(window, message, wParam, lParam);
    // Held to the end of this message, whatever its handling removes.
    const std::shared_ptr<Hook> hook = found->shared_from_this();
    if (message == WM_NCDESTROY) {
        // The window goes away: put the old procedure back before it does.
        PutBack(window, *hook);
        return CallWindowProcW(hook->previous, window, message, wParam, lParam);
    }
    const LRESULT result = CallWindowProcW(hook->previous, window, message, wParam, lParam);
    // The old procedure has answered already: a failing observer changes
    // nothing of that answer, and the message must not be handled twice.
    // A replacement removed meanwhile has no observer any more.
    Guarded(
        "WindowProcReplacement::Procedure",
        [&] {
            if (!hook->removed && hook->observer) hook->observer(message, wParam, lParam);
        },
        [] {});
    return result;
}

}  // namespace tivolane::ui
