// A call that may block on another program or a stuck component, made
// without blocking the user-interface thread's answers: the call runs on a
// thread of its own while this thread answers the messages sent to its
// windows (a window of this thread that the call waits on still answers),
// and only for as long as the caller allows.
#pragma once

#include <windows.h>

#include <functional>

namespace tivolane::ui {

// Runs `call` on a thread of its own and waits for it, answering sent
// messages meanwhile. false when it has not ended within limitMs, or
// `giveUp` (asked every few milliseconds) said so first: the call is then
// left to run on its own (its thread owns it), and the objects it uses must
// never be released by this thread. Where no thread can be made, the call
// runs here, to its end.
bool CallAnswering(std::function<void()> call, DWORD limitMs,
                   const std::function<bool()>& giveUp = {});

// Whether a call has been left to run on its own (a graph's stop or build
// that hangs, a removal the shell has not answered): the process had better
// end without the teardown of the platform's libraries, which such a call
// can fault or hold up.
bool CallsLeftBehind();

}  // namespace tivolane::ui
