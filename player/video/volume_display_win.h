// Form4 ("Affichage"): the volume indicator shown over full-screen video,
// against the right edge of the screen: a pale blue bar as high as the
// volume, striped with one see-through line per volume unit, in a rounded
// frame beside a loudspeaker picture. Black is see-through and the rest
// half so. It hides itself three to four seconds after it was drawn.
// Loaded hidden at start. It draws at a display scale: its window is
// placed in screen pixels, its meter and pictures drawn in the design's
// pixels and shown at the scale.
#pragma once

#include <memory>

#include "common/display_scale.h"
#include "common/pixel_block.h"
#include "common/screen_dpi_win.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"
#include "player/ui/window_timer_win.h"
#include "player/video/video_geometry.h"

namespace tivolane {

class Form4 final : public ui::Form {
  public:
    explicit Form4(DisplayScale scale = ui::ScreenScale());
    ~Form4() override;

    DisplayScale Scale() const { return scale_; }
    // For the tests' eyes: the picture drawn, in design pixels.
    ui::Surface* Picture() const { return surface_.get(); }

    // The loudspeaker picture drawn beside the bar.
    void SetPicture(PixelBlock picture) { picture_ = std::move(picture); }
    // Draws `level` (0..128), places the window and its meter by `layout`
    // above `owner` and shows it without activating it; the hiding count
    // starts again.
    void ShowLevel(int level, const VolumeIndicatorLayout& layout, HWND owner);
    // The window's height and the meter by `layout` (the control bar came
    // or went), the meter redrawn.
    void SetLayout(const VolumeIndicatorLayout& layout);

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }

  private:
    void Draw();
    void Tick();
    // The client area in whole design pixels.
    SIZE DesignClientSize() const;

    DisplayScale scale_;
    PixelBlock picture_;
    int level_ = 0;
    VideoRect meter_{kVolumeMeterLeft, kVolumeMeterTop, kVolumeMeterWidth, 8};
    int32_t VolumeIndicatorTicks = 0;
    std::unique_ptr<ui::Surface> surface_;
    std::unique_ptr<ui::SurfaceWindow> view_;
    std::unique_ptr<ui::WindowTimer> timer1_;
};

}  // namespace tivolane
