// FormCtrl ("Form6"): the control bar over the bottom of the full-screen
// picture. Black is see-through and the rest half so: a progress bar on
// which a press or drag seeks, a plate with the previous, play or pause,
// next and stop buttons, the full-screen playlist, open and leave buttons,
// and the time in large type. A button under the pointer shows tinted
// green. What a button asks for runs as a command. While shown it follows
// the position ten times a second.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "common/pixel_block.h"
#include "player/core/commands.h"
#include "player/mainwindow/progress_seek.h"
#include "player/playback/transport.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/window_timer_win.h"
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
    explicit ControlBar(ControlBarLinks links);
    ~ControlBar() override;

    // The buttons' pictures, 48 x 28 each, in button order.
    void SetPictures(std::array<PixelBlock, kBarButtons> pictures);
    // Placed at `place` above `owner`, shown without activation.
    void ShowAt(const VideoRect& place, HWND owner);
    // Its window's height in pixels.
    static constexpr int Height() { return kBarHeight; }
    // Where the previous button lies (the transport buttons follow it).
    int TransportLeft() const { return layout_.buttons[kBarPrevious].left; }

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }

  private:
    void Draw();
    void Press(int index);
    void MouseMoved(int buttons, int x, int y);
    void MouseDown(int button, int x, int y);
    void MouseUp(int button, int x, int y);
    // SeekHost
    void PauseAt(double seconds) override;
    void PlayFrom(double seconds) override;
    void DrawProgress(double seconds) override;
    void ShowEnginePosition() override;
    void SetProgressTip(const std::string&) override {}
    void LetPendingEventsRun() override { links_.events.LetPendingEventsRun(); }

    ControlBarLinks links_;
    std::array<PixelBlock, kBarButtons> normal_;  // NormalBits
    std::array<PixelBlock, kBarButtons> hover_;   // HoverBits
    ControlBarLayout layout_;
    int hovered_ = -1;
    int pressed_ = -1;  // the button of the last left press
    bool seeking_ = false;
    double shownSeconds_ = 0;  // the progress drawn
    std::unique_ptr<ui::Surface> surface_;
    std::unique_ptr<ui::SurfaceWindow> view_;
    std::unique_ptr<ui::WindowTimer> refresh_;
};

}  // namespace tivolane
