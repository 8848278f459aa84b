// FormCtrl ("Form6"): the control bar over the bottom of the full-screen
// picture. Black is see-through and the rest half so: a progress bar on
// which a press or drag seeks, a plate with the previous, play or pause,
// next and stop buttons, the full-screen playlist, open and leave buttons,
// and the time in large type. A button under the pointer shows tinted
// green until the pointer leaves it. A button acts on a click: a left press
// and release on that same button (a double-click is one click). What a
// button asks for runs as a command. The time shown is the main window's
// time display's text: each time that display is drawn, so is the bar.
// It draws at a display scale: laid out, drawn and hit-tested in the
// design's pixels across the screen width it is given, shown at the scale
// with its time in a font made for it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/display_scale.h"
#include "common/pixel_block.h"
#include "common/screen_dpi_win.h"
#include "player/core/commands.h"
#include "player/mainwindow/progress_seek.h"
#include "player/playback/transport.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"
#include "player/video/control_bar.h"

namespace tivolane {

struct ControlBarLinks {
    PlayerState& state;
    CommandRunner& commands;
    Transport& transport;  // seeking
    PendingEvents& events;
    // Whether the full-screen playlist shows (its button hides it then).
    std::function<bool()> playlistShown;
};

class ControlBar final : public ui::Form, private SeekHost {
  public:
    explicit ControlBar(ControlBarLinks links, DisplayScale scale = ui::ScreenScale());
    ~ControlBar() override;

    // The buttons' pictures, 48 x 28 each, in button order.
    void SetPictures(std::array<PixelBlock, kBarButtons> pictures);
    // Placed at `place` (screen pixels) above `owner`, shown without activation.
    void ShowAt(const VideoRect& place, HWND owner);
    // Its window's height in screen pixels.
    int Height() const { return scale_.ToScreen(kBarHeight); }
    // Where the previous button lies from the bar's left edge, in screen
    // pixels (the transport buttons follow it).
    int TransportLeft() const { return scale_.ToScreen(layout_.buttons[kBarPrevious].left); }
    // The time display's text: drawn at once while the bar shows, with the
    // position, and kept for when it shows.
    void ShowTime(const std::string& text);

    // For the tests' eyes: the buttons' window, the button drawn tinted
    // (-1: none), the layout (design pixels) and the picture drawn.
    HWND ButtonsWindow() const { return view_ ? view_->Hwnd() : nullptr; }
    int Hovered() const { return hovered_; }
    const ControlBarLayout& Layout() const { return layout_; }
    ui::Surface* Picture() const { return surface_.get(); }

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void Draw();
    void Press(int index);
    void MouseMoved(int buttons, int x, int y);
    void MouseDown(int button, int x, int y);
    void MouseUp(int button, int x, int y);
    void Clicked();
    void EndHover();
    // SeekHost
    void PauseAt(double seconds) override;
    void PlayFrom(double seconds) override;
    void DrawProgress(double seconds) override;
    void ShowEnginePosition() override;
    void SetProgressTip(const std::string&) override {}
    void LetPendingEventsRun() override { links_.events.LetPendingEventsRun(); }

    ControlBarLinks links_;
    DisplayScale scale_;
    std::array<PixelBlock, kBarButtons> normal_;  // NormalBits
    std::array<PixelBlock, kBarButtons> hover_;   // HoverBits
    ControlBarLayout layout_;
    int hovered_ = -1;
    int pressed_ = -1;   // the button of the left press, until its release
    int released_ = -1;  // the button of the last left release
    bool seeking_ = false;
    double shownSeconds_ = 0;  // the progress drawn
    std::string timeText_ = "0h00m00s 000";
    // What the bar shows. The main tick hands it the time every 25 ms; a
    // drawing that would show the same again (paused, or the same text and
    // progress) is skipped: under Wine each copy to the window is a trip to
    // the display.
    struct Shown {
        std::string time;
        int played = 0;
        bool pauseShown = false;
        int hovered = -1;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;  // none: the next drawing happens whatever it shows
    std::unique_ptr<ui::Surface> surface_;
    std::unique_ptr<ui::SurfaceWindow> view_;
};

}  // namespace tivolane
