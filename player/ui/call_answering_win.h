// A call that may block on another program or a stuck component, made
// without blocking the user-interface thread's answers: the call runs on a
// thread of its own while this thread answers the messages sent to its
// windows (a window of this thread that the call waits on still answers),
// and only for as long as the caller allows.
#pragma once

#include <windows.h>

#include <functional>

#include "common/handles_win.h"

namespace tivolane::ui {

// A call started on a thread of its own at once and waited for later, so
// that the caller does other work meanwhile. Wait waits as CallAnswering
// does; a call not waited for to its end is left to run on its own.
class StartedCall {
  public:
    explicit StartedCall(std::function<void()> call);
    ~StartedCall();
    StartedCall(const StartedCall&) = delete;
    StartedCall& operator=(const StartedCall&) = delete;

    // true once the call has ended (at once when no thread could be made and
    // it ran in the constructor); false when it has not within limitMs, or
    // `giveUp` said so first.
    bool Wait(DWORD limitMs, const std::function<bool()>& giveUp = {});

  private:
    UniqueKernelHandle thread_;
    bool ended_ = false;
};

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
