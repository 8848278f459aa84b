// "Let pending events run": dispatches every message already waiting for
// this thread (timer ticks, input, sent messages from other processes) and
// returns. A WM_QUIT met on the way is posted again for the main loop.
#pragma once

#include <functional>

namespace tivolane::ui {

void LetPendingEventsRun();

// The main message loop, until WM_QUIT (its exit code is returned) or until
// `over`, asked after each message, says so (0 is returned): a modal loop
// (a window's move loop, for one) may take the WM_QUIT of a quit made
// inside it.
int RunMessageLoop(const std::function<bool()>& over = {});

}  // namespace tivolane::ui
