// Under Wine each top-level window is also a window of the X desktop, and a
// tool or a window manager can destroy that X window from outside. Windows
// programs are never told: the window lingers unseen while the program goes
// on. The watch notices the loss of the X window behind a form (Wine's
// "__wine_x11_whole_window" property, there while the form has one) and
// reports it once, so the owner can treat it as the close request it is.
// A loss is reported when the form is visible and the property has been
// missing at two checks in a row: the X window Wine replaces in one call is
// never seen missing. On Windows the property never exists and the watch
// never reports.
#pragma once

#include <functional>

#include "player/ui/form_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane::ui {

class DesktopWindowWatch {
  public:
    DesktopWindowWatch(Form& form, std::function<void()> onLost);

    // One check now; the timer checks every 250 ms while the thread is free.
    // The owner checks once right after showing the form: an X window
    // destroyed before the first timed check would never have been seen.
    void Check();

  private:
    Form& form_;
    std::function<void()> onLost_;
    WindowTimer timer_;
    bool hadDesktopWindow_ = false;
    int missedChecks_ = 0;
};

}  // namespace tivolane::ui
