// The main window's two sound displays on Win32: the sound curves
// (PictureCourbe, 290 x 23 pixels at 10, 38 by design; a skin file places
// it, CurvesPlace) and the level meter (PictureVuemettre, 45 x 22 at
// 296, 38). Each is a child window that shows the main window's picture
// under it; the sound analysis draws on them. Files dropped on the curves
// and presses on them are the main window's, reported through the
// callbacks; the meter answers nothing.
// Each time the main window's picture is shown in the curves, their
// background is prepared ("R" and "L" at the left edge, the grey axis with
// its tick dots) and kept; every frame of the curves is composed on it and
// written in one block. The meter's frames start from the picture under it.
// Beside them, the small automatic-volume indicator (PicAtoVolume, 12 x 9
// at 296, 9: in the free band above the meter, left of the window's
// buttons) shows whether automatic volume is on.
#pragma once

#include <functional>
#include <optional>

#include "common/pixel_block.h"
#include "player/playback/time_display.h"
#include "player/sound/sound_analysis.h"
#include "player/ui/form_win.h"
#include "player/ui/surface_win.h"

namespace tivolane {

inline constexpr DisplayPlace kCurvesPlace{10, 38, 290, 23};
inline constexpr DisplayPlace kMeterPlace{296, 38, 45, 22};
inline constexpr DisplayPlace kAutoVolumeIndicatorPlace{296, 9, 12, 9};

class SoundDisplays {
  public:
    // `form` must be loaded; the displays live as long as this object.
    explicit SoundDisplays(ui::Form& form);
    SoundDisplays(const SoundDisplays&) = delete;
    SoundDisplays& operator=(const SoundDisplays&) = delete;

    // The main window's picture, shown under both displays.
    void SetFormPicture(PixelBlock picture);
    void PlaceCurves(const DisplayPlace& place);
    // The displays at another display scale, placed and prepared again.
    void SetScale(DisplayScale scale);

    // A frame of the curves for these spectra, on the prepared background.
    void DrawCurves(const Spectrum& left, const Spectrum& right);
    // A frame of the meter for these peaks, with the automatic volume's
    // target mark when there is one.
    void DrawMeter(double peakLeft, double peakRight, std::optional<int> target);
    // The indicator's small box, ticked while automatic volume is on.
    void ShowAutoVolume(bool on);
    // The curves' prepared background (its pixels as the window shows them).
    const PixelBlock& CurvesBackground() const { return curvesBackground_; }

    HWND CurvesWindow() const { return curvesWindow_.Hwnd(); }
    HWND MeterWindow() const { return meterWindow_.Hwnd(); }

    // A button pressed on the curves (1 left, 2 right), in its pixels.
    std::function<void(int button, int x, int y)> onCurvesMouseDown;

  private:
    // Shows the form's picture under the window at its place.
    void ShowFormPictureIn(ui::Surface& surface, ui::SurfaceWindow& window,
                           const DisplayPlace& place);
    void PrepareCurves();
    // The surface's pixels into `block`, and back (false when the surface
    // held that block already).
    static void Read(ui::Surface& surface, PixelBlock& block);
    static bool Write(const PixelBlock& block, ui::Surface& surface);

    PixelBlock formPicture_;
    PixelBlock curvesBackground_;
    PixelBlock curvesFrame_;
    PixelBlock meterBackground_;
    PixelBlock meterFrame_;
    DisplayPlace curvesPlace_ = kCurvesPlace;
    ui::Surface curves_;
    ui::Surface meter_;
    ui::SurfaceWindow curvesWindow_;
    ui::SurfaceWindow meterWindow_;
    ui::PictureControl autoVolume_;
};

}  // namespace tivolane
