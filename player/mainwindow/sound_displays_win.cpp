#include "player/mainwindow/sound_displays_win.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/bitmap_resource_win.h"
#include "player/sound/sound_curves.h"

namespace tivolane {
namespace {

// The letters' colour, light on the skin's dark inset.
constexpr COLORREF kLetterColour = RGB(0xE0, 0xE0, 0xE0);

}  // namespace

SoundDisplays::SoundDisplays(ui::Form& form)
    : curves_(kCurvesPlace.width, kCurvesPlace.height, ui::ScreenScale()),
      meter_(kMeterPlace.width, kMeterPlace.height, ui::ScreenScale()),
      curvesWindow_(form.Hwnd(), kCurvesPlace.left, kCurvesPlace.top, curves_, true),
      meterWindow_(form.Hwnd(), kMeterPlace.left, kMeterPlace.top, meter_, true),
      autoVolume_(form.Hwnd(), true, ui::ScreenScale()) {
    autoVolume_.surface.Resize(kAutoVolumeIndicatorPlace.width, kAutoVolumeIndicatorPlace.height);
    autoVolume_.window.Place(kAutoVolumeIndicatorPlace.left, kAutoVolumeIndicatorPlace.top);
    curvesWindow_.onMouseDown = [this](int button, int x, int y) {
        if (onCurvesMouseDown) onCurvesMouseDown(button, x, y);
    };
}

void SoundDisplays::SetFormPicture(PixelBlock picture) {
    formPicture_ = std::move(picture);
    ShowFormPictureIn(curves_, curvesWindow_, curvesPlace_);
    PrepareCurves();
    ShowFormPictureIn(meter_, meterWindow_, kMeterPlace);
    Read(meter_, meterBackground_);
}

void SoundDisplays::PlaceCurves(const DisplayPlace& place) {
    curvesPlace_ = place;
    curves_.Resize(place.width, place.height);
    curvesWindow_.Place(place.left, place.top);
    ShowFormPictureIn(curves_, curvesWindow_, curvesPlace_);
    PrepareCurves();
}

void SoundDisplays::SetScale(DisplayScale scale) {
    for (ui::Surface* surface : {&curves_, &meter_, &autoVolume_.surface}) {
        surface->SetScale(scale);
    }
    curvesWindow_.Place(curvesPlace_.left, curvesPlace_.top);
    meterWindow_.Place(kMeterPlace.left, kMeterPlace.top);
    autoVolume_.window.Place(kAutoVolumeIndicatorPlace.left, kAutoVolumeIndicatorPlace.top);
    autoVolume_.window.Present();
    SetFormPicture(formPicture_);
}

// "R" one pixel above the box's top, "L" ending at its bottom, both at its
// left edge; then the axis; the result is the background of every frame
// (at a display scale the letters stay apart, drawn over every frame).
void SoundDisplays::PrepareCurves() {
    curves_.ClearTexts();
    curves_.PrintText(0, -1, L"R", kLetterColour);
    curves_.PrintText(0, curves_.Height() - curves_.TextExtent(L"L").cy, L"L", kLetterColour);
    Read(curves_, curvesBackground_);
    DrawCurveAxis(curvesBackground_);
    Write(curvesBackground_, curves_);
    curvesWindow_.Present();
}

void SoundDisplays::DrawCurves(const Spectrum& left, const Spectrum& right) {
    ComposeCurveFrame(curvesBackground_, left, right, curvesFrame_);
    if (Write(curvesFrame_, curves_)) curvesWindow_.Present();
}

void SoundDisplays::DrawMeter(double peakLeft, double peakRight, std::optional<int> target) {
    meterFrame_ = meterBackground_;
    tivolane::DrawMeter(meterFrame_, peakLeft, peakRight, target);
    if (Write(meterFrame_, meter_)) meterWindow_.Present();
}

void SoundDisplays::ShowAutoVolume(bool on) {
    autoVolume_.Show(LoadBitmapResource(on ? L"CASEPTE1" : L"CASEPTE0"));
}

void SoundDisplays::Read(ui::Surface& surface, PixelBlock& block) {
    const uint32_t* bits = surface.Bits();
    block.width = bits ? surface.Width() : 0;
    block.height = bits ? surface.Height() : 0;
    block.pixels.assign(bits, bits + static_cast<size_t>(block.width) * block.height);
}

// Only a block of the surface's own size is written: one copy of the whole.
// false when the surface held exactly that block already (a silent input
// gives the same frame tick after tick, which then costs no drawing).
bool SoundDisplays::Write(const PixelBlock& block, ui::Surface& surface) {
    uint32_t* bits = surface.Bits();
    if (!bits || block.width != surface.Width() || block.height != surface.Height()) return false;
    if (std::equal(block.pixels.begin(), block.pixels.end(), bits)) return false;
    std::memcpy(bits, block.pixels.data(), block.pixels.size() * sizeof(uint32_t));
    return true;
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
