// "Let pending events run": dispatches every message already waiting for
// this thread (timer ticks, input, sent messages from other processes) and
// returns. A WM_QUIT met on the way is posted again for the main loop.
#pragma once

namespace tivolane::ui {

void LetPendingEventsRun();

// The main message loop; returns the WM_QUIT exit code.
int RunMessageLoop();

}  // namespace tivolane::ui
