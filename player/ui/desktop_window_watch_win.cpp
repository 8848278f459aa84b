/*
 * Polls the form's desktop-window property on a timer and reports its loss once through onLost,
 * after which the timer stays off.
 */
#include "player/ui/desktop_window_watch_win.h"

#include <utility>

namespace tivolane::ui {
namespace {

constexpr UINT kCheckEveryMs = 250;
constexpr int kMissedChecksForLoss = 2;

}  // namespace

DesktopWindowWatch::DesktopWindowWatch(Form& form, std::function<void()> onLost)
    : form_(form), onLost_(std::move(onLost)), timer_(form, kCheckEveryMs, [this] { Check(); }) {}

void DesktopWindowWatch::Check() {
    const HWND window = form_.Hwnd();
    if (GetPropW(window, L"__wine_x11_whole_window")) {
        hadDesktopWindow_ = true;
        missedChecks_ = 0;
        return;
    }
    // A form that never had the property, or is hidden now, counts no miss, and missedChecks_
    // keeps its value until a later check.
    if (!hadDesktopWindow_ || !IsWindowVisible(window)) return;
    if (++missedChecks_ < kMissedChecksForLoss) return;
    timer_.SetEnabled(false);  // reported once
    onLost_();
}

}  // namespace tivolane::ui
