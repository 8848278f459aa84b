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

bool CallAnswering(std::function<void()> call, DWORD limitMs, const std::function<bool()>& giveUp) {
    auto* owned = new std::function<void()>(std::move(call));
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* work) -> DWORD {
            const std::unique_ptr<std::function<void()>> call(
                static_cast<std::function<void()>*>(work));
            (*call)();
            return 0;
        },
        owned, 0, nullptr);
    if (!thread) {
        const std::unique_ptr<std::function<void()>> here(owned);
        (*here)();
        return true;
    }
    const DWORD start = GetTickCount();
    bool ended = false;
    for (DWORD spent = 0; !ended && spent < limitMs && !(giveUp && giveUp());
         spent = GetTickCount() - start) {
        const DWORD wait = giveUp ? std::min(kGiveUpPollMs, limitMs - spent) : limitMs - spent;
        ended = MsgWaitForMultipleObjects(1, &thread, FALSE, wait, QS_SENDMESSAGE) == WAIT_OBJECT_0;
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(thread);
    if (!ended) callsLeftBehind = true;
    return ended;
}

bool CallsLeftBehind() { return callsLeftBehind; }

}  // namespace tivolane::ui
