/*
 * Runs a call on its own thread and waits for it with a time limit, while answering messages sent
 * to the waiting thread, so a call that sends to this thread's windows does not block the wait.
 * When no thread can be created, the call runs inline. A StartedCall destroyed while its thread
 * still runs sets a process-wide flag that CallsLeftBehind reports.
 */
#include "player/ui/call_answering_win.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace tivolane::ui {
namespace {

// How often a wait that may be given up asks whether it is.
constexpr DWORD kGiveUpPollMs = 5;

std::atomic<bool> callsLeftBehind{false};

}  // namespace

StartedCall::StartedCall(std::function<void()> call) {
    // A heap copy that the new thread owns and deletes once the call returns; when no thread
    // started, it is run and freed here instead.
    auto* owned = new std::function<void()>(std::move(call));
    thread_.Reset(CreateThread(
        nullptr, 0,
        [](void* work) -> DWORD {
            const std::unique_ptr<std::function<void()>> call(
                static_cast<std::function<void()>*>(work));
            (*call)();
            return 0;
        },
        owned, 0, nullptr));
    if (!thread_) {
        const std::unique_ptr<std::function<void()>> here(owned);
        (*here)();
        ended_ = true;
    }
}

StartedCall::~StartedCall() {
    if (!ended_ && WaitForSingleObject(thread_.Get(), 0) != WAIT_OBJECT_0) callsLeftBehind = true;
}

bool StartedCall::Wait(DWORD limitMs, const std::function<bool()>& giveUp) {
    const HANDLE thread = thread_.Get();
    const DWORD start = GetTickCount();
    for (DWORD spent = 0; !ended_ && spent < limitMs && !(giveUp && giveUp());
         spent = GetTickCount() - start) {
        // With giveUp, waits in slices of at most 5 ms so it can be polled: with limit 100 and 97
        // spent, the slice is 3 ms.
        const DWORD wait = giveUp ? std::min(kGiveUpPollMs, limitMs - spent) : limitMs - spent;
        ended_ =
            MsgWaitForMultipleObjects(1, &thread, FALSE, wait, QS_SENDMESSAGE) == WAIT_OBJECT_0;
        MSG message;
        // PM_QS_SENDMESSAGE handles pending sent messages without removing any posted ones.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return ended_;
}

bool CallAnswering(std::function<void()> call, DWORD limitMs, const std::function<bool()>& giveUp) {
    return StartedCall(std::move(call)).Wait(limitMs, giveUp);
}

bool CallsLeftBehind() { return callsLeftBehind; }

}  // namespace tivolane::ui
