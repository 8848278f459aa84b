// The main window's two text displays on Win32: the time display (PictTemps,
// 191 x 13 pixels at 10, 8) and the scrolling title (PictureDefil, 330 x 13
// at 10, 24, hidden until the first title is drawn), each a child window
// with its own off-screen buffer, plus the title timer Timer4 of the main
// window (50 ms at start; 10 ms while the pointer is over the title, 25 ms
// once it has left). The drawing itself is portable (time_display.h,
// title_display.h); this class gives it GDI surfaces, the clock and the
// system's time format, and owns every handle it makes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "player/language/texts.h"
#include "player/startup/settings.h"
#include "player/playback/time_display.h"
#include "player/playback/title_display.h"
#include "player/core/player_state.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/window_timer_win.h"

namespace tivolane {

// Built-in places of the displays on the main window, in pixels.
inline constexpr DisplayPlace kTimeDisplayPlace{10, 8, 191, 13};
inline constexpr DisplayPlace kTitlePlace{10, 24, 330, 13};

class MainDisplays {
  public:
    // `form` must be loaded; the displays and the timer live as long as this
    // object (destroy it before the form is unloaded). Sets DefilWidth and
    // DefilHeight. The timer starts enabled at 50 ms.
    MainDisplays(ui::Form& form, PlayerState& state, const TextTables& texts,
                 TimeTextFormat& timeFormat);
    ~MainDisplays();
    MainDisplays(const MainDisplays&) = delete;
    MainDisplays& operator=(const MainDisplays&) = delete;

    // DrawTitle: pads InfoText, draws it once and shows the title display.
    void DrawTitle();
    // DrawTimeDisplay: the position text `text`, the indicator, the clock
    // and the marks; passes `text` to onTimeText and runs the alarm check.
    void DrawTimeDisplay(const std::string& text);

    // The title timer, for the callers that stop and restart it.
    ui::WindowTimer& Timer4() { return timer4_; }

    // What a skin changes: colours, the window's own picture under the
    // displays, the pictures, and the places (the title's also sets
    // DefilWidth and DefilHeight).
    void SetColours(const TimeColours& time, const TitleColours& title);
    void SetFormPicture(PixelBlock picture);
    void SetPictures(DisplayPictures pictures);
    void PlaceTimeDisplay(const DisplayPlace& place);
    void PlaceTitle(const DisplayPlace& place);
    // Both displays at another display scale, drawn again at the next ticks.
    void SetScale(DisplayScale scale);

    HWND TimeDisplayWindow() const { return timeWindow_.Hwnd(); }
    HWND TitleWindow() const { return titleWindow_.Hwnd(); }

    // The wake-up (called at most once in the alarm's second).
    std::function<void()> onWakeUp;
    // The full-screen bar's copy of the time text.
    std::function<void(const std::string&)> onTimeText;
    // A button pressed on either display (1 left, 2 right), in screen pixels
    // of that display: dragging the window or the context menu.
    std::function<void(int button, int x, int y)> onMouseDown;

  private:
    class SurfaceBuffer;

    void ScrollTick();
    void TitleMouseMove(int x, int y);

    PlayerState& state_;
    const TextTables& texts_;
    TimeTextFormat& timeFormat_;
    DisplayLook look_;
    DisplayPlace timePlace_ = kTimeDisplayPlace;
    DisplayPlace titlePlace_ = kTitlePlace;
    ui::Surface timeSurface_;
    ui::Surface titleSurface_;
    ui::SurfaceWindow timeWindow_;
    ui::SurfaceWindow titleWindow_;
    std::unique_ptr<SurfaceBuffer> timeBuffer_;
    std::unique_ptr<SurfaceBuffer> titleBuffer_;
    TimeDisplay timeDisplay_;
    std::optional<TimeOfDay> clockOf_;  // the second clockText_ is of
    std::string clockText_;
    TitleDisplay titleDisplay_;
    ui::WindowTimer timer4_;
};

}  // namespace tivolane
