// The main window's two sound displays on Win32: the sound curves
// (PictureCourbe, 290 x 23 pixels at 10, 38 by design; a skin file places
// it, CurvesPlace) and the level meter (PictureVuemettre, 45 x 22 at
// 296, 38). Each is a child window that shows the main window's picture
// under it; the sound analysis draws on them. Files dropped on the curves
// and presses on them are the main window's, reported through the
// callbacks; the meter answers nothing.
#pragma once

#include <functional>

#include "common/pixel_block.h"
#include "player/playback/time_display.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"

namespace tivolane {

inline constexpr DisplayPlace kCurvesPlace{10, 38, 290, 23};
inline constexpr DisplayPlace kMeterPlace{296, 38, 45, 22};

class SoundDisplays {
  public:
    // `form` must be loaded; the displays live as long as this object.
    explicit SoundDisplays(ui::Form& form);
    SoundDisplays(const SoundDisplays&) = delete;
    SoundDisplays& operator=(const SoundDisplays&) = delete;

    // The main window's picture, shown under both displays.
    void SetFormPicture(PixelBlock picture);
    void PlaceCurves(const DisplayPlace& place);

    HWND CurvesWindow() const { return curvesWindow_.Hwnd(); }
    HWND MeterWindow() const { return meterWindow_.Hwnd(); }

    // A button pressed on the curves (1 left, 2 right), in its pixels.
    std::function<void(int button, int x, int y)> onCurvesMouseDown;

  private:
    // Shows the form's picture under the window at its place.
    void ShowFormPictureIn(ui::Surface& surface, ui::SurfaceWindow& window,
                           const DisplayPlace& place);

    PixelBlock formPicture_;
    DisplayPlace curvesPlace_ = kCurvesPlace;
    ui::Surface curves_;
    ui::Surface meter_;
    ui::SurfaceWindow curvesWindow_;
    ui::SurfaceWindow meterWindow_;
};

}  // namespace tivolane
