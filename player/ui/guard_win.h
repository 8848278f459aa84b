// The toolkit's guard at the places where the system calls back into our
// code: window and hook procedures, window timers and the drop target's
// methods. An exception must never unwind through the system's frames
// there; Guarded runs the body, and on any exception writes the trace line
// "error <where> <what>" and answers what `fallback` gives instead (the
// system's default answer for that call). It never throws itself.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

#include "player/core/trace.h"

namespace tivolane::ui {

// The `what` of a failure that is not a std::exception.
inline constexpr std::string_view kUnknownException = "unknown exception";

// Writes "error <where> <what>" to the trace.
inline void TraceCallbackFailure(std::string_view where, std::string_view what) noexcept {
    try {
        std::string detail(where);
        detail += ' ';
        detail += what;
        TraceEvent("error", detail);
    } catch (...) {
        // The trace itself failed (no memory, a sink that throws): there is
        // nobody left to tell, and the callback must still answer.
    }
}

template <typename Body, typename Fallback>
auto Guarded(std::string_view where, Body&& body, Fallback&& fallback) noexcept
    -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& error) {
        TraceCallbackFailure(where, error.what());
    } catch (...) {
        TraceCallbackFailure(where, kUnknownException);
    }
    return fallback();
}

// The answer of a window procedure whose handler failed: the system's
// default, except for a close request, which is refused (0). The system's
// default would destroy the window under the object that owns it, although
// the owner's close handling (asking, saving, unloading) never ran.
inline LRESULT FailedMessageAnswer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window procedure's body run guarded: `handler` answers the message, or
// FailedMessageAnswer does when it throws.
template <typename Handler>
LRESULT GuardedWindowMessage(std::string_view where, Handler&& handler, HWND window, UINT message,
                             WPARAM wParam, LPARAM lParam) noexcept {
    return Guarded(
        where, [&] { return handler(window, message, wParam, lParam); },
        [&] { return FailedMessageAnswer(window, message, wParam, lParam); });
}

}  // namespace tivolane::ui
