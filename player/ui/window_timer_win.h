// A window timer on a form: ticks every interval while enabled and the form
// is loaded. The tick runs on the user-interface thread from the form's
// message loop. Created enabled, like a timer placed on a form.
#pragma once

#include <functional>

#include "player/ui/form_win.h"

namespace tivolane::ui {

class WindowTimer : public FormPart {
public:
    WindowTimer(Form& owner, UINT intervalMs, std::function<void()> tick, bool enabled = true);
    ~WindowTimer() override;
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    // Setting the state it already has changes nothing: the countdown goes on.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(UINT intervalMs);
    UINT Interval() const { return interval_; }

    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Arm();
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

    Form& owner_;
    UINT interval_;
    std::function<void()> tick_;
    bool enabled_;
};

}  // namespace tivolane::ui
