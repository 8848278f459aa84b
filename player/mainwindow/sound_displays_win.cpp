#include "player/mainwindow/sound_displays_win.h"

#include <algorithm>
#include <utility>

namespace tivolane {

SoundDisplays::SoundDisplays(ui::Form& form)
    : curves_(kCurvesPlace.width, kCurvesPlace.height),
      meter_(kMeterPlace.width, kMeterPlace.height),
      curvesWindow_(form.Hwnd(), kCurvesPlace.left, kCurvesPlace.top, curves_, true),
      meterWindow_(form.Hwnd(), kMeterPlace.left, kMeterPlace.top, meter_, true) {
    curvesWindow_.onMouseDown = [this](int button, int x, int y) {
        if (onCurvesMouseDown) onCurvesMouseDown(button, x, y);
    };
}

void SoundDisplays::SetFormPicture(PixelBlock picture) {
    formPicture_ = std::move(picture);
    ShowFormPictureIn(curves_, curvesWindow_, curvesPlace_);
    ShowFormPictureIn(meter_, meterWindow_, kMeterPlace);
}

void SoundDisplays::PlaceCurves(const DisplayPlace& place) {
    curvesPlace_ = place;
    curves_.Resize(place.width, place.height);
    curvesWindow_.Place(place.left, place.top);
    ShowFormPictureIn(curves_, curvesWindow_, curvesPlace_);
}

void SoundDisplays::ShowFormPictureIn(ui::Surface& surface, ui::SurfaceWindow& window,
                                      const DisplayPlace& place) {
    uint32_t* bits = surface.Bits();
    if (bits) {
        std::fill(bits, bits + static_cast<size_t>(surface.Width()) * surface.Height(), 0);
        CopyPixels(formPicture_, place.left, place.top, surface.Width(), surface.Height(), bits,
                   surface.Width(), surface.Height(), 0, 0);
    }
    window.Present();
}

}  // namespace tivolane
