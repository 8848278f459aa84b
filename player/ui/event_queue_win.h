// The player's pending events on Win32: letting the waiting window messages
// run, and calls posted to run later from the message loop (through a
// message-only window of its own, one call per posted message, in order).
// Calls still waiting when the queue is destroyed are dropped.
#pragma once

#include <deque>
#include <functional>

#include "common/handles_win.h"
#include "player/core/ports.h"

namespace tivolane::ui {

class EventQueue final : public PendingEvents {
  public:
    EventQueue();
    void LetPendingEventsRun() override;
    void Post(std::function<void()> call) override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RunOne();

    UniqueWindow window_;
    std::deque<std::function<void()>> calls_;
};

}  // namespace tivolane::ui
