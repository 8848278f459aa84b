/*
 * Two ways of pumping this thread's queue: LetPendingEventsRun empties it without waiting, and
 * RunMessageLoop waits for messages until WM_QUIT or a caller's stop test.
 */
#include "player/ui/pending_events_win.h"

#include <windows.h>

namespace tivolane::ui {

void LetPendingEventsRun() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Posting it again keeps the quit for the outer loop instead of swallowing it here.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int RunMessageLoop(const std::function<bool()>& over) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (over && over()) return 0;
    }
    return static_cast<int>(message.wParam);
}

}  // namespace tivolane::ui
