/*
 * Runs posted calls on the thread that owns the queue's message-only window. Post appends the call
 * and posts one message, and each such message runs the oldest waiting call, so calls run in the
 * order they were posted.
 */
#include "player/ui/event_queue_win.h"

#include <utility>

#include "player/ui/guard_win.h"
#include "player/ui/pending_events_win.h"

namespace tivolane::ui {
namespace {

constexpr wchar_t kClassName[] = L"TivolaneEventQueue";
constexpr UINT kRunPosted = WM_APP + 1;

}  // namespace

EventQueue::EventQueue() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when already registered
    window_.Reset(CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), this));
}

void EventQueue::LetPendingEventsRun() { ui::LetPendingEventsRun(); }

void EventQueue::Post(std::function<void()> call) {
    calls_.push_back(std::move(call));
    PostMessageW(window_.Get(), kRunPosted, 0, 0);
}

void EventQueue::RunOne() {
    if (calls_.empty()) return;
    // The call is moved out and popped before it runs, so a call that posts more or lets messages
    // run meets a queue that no longer holds it.
    const std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    call();
}

LRESULT CALLBACK EventQueue::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* queue = WindowObject<EventQueue>(window, message, lParam);
    if (message != kRunPosted || !queue) return DefWindowProcW(window, message, wParam, lParam);
    // A call that throws is traced and the message is answered 0; it was already removed, so it
    // never runs again.
    return Guarded(
        "EventQueue posted call",
        [queue] {
            queue->RunOne();
            return LRESULT{0};
        },
        [] { return LRESULT{0}; });
}

}  // namespace tivolane::ui
