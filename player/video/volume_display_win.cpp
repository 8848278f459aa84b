/*
 * Draws the volume indicator into a surface in design pixels and shows it through a surface
 * window. OnLoad creates the surface, the view and a one-second timer, and OnUnload frees them in
 * reverse order. ShowLevel loads the form, clamps the level, gives the window its owner, places
 * and lifts it, then hands over to SetLayout, which adjusts the height and calls Draw. Each timer
 * tick asks VolumeIndicatorTick whether to hide, then hides the window and stops the timer.
 */
#include "player/video/volume_display_win.h"

#include <algorithm>

#include "common/layered_window_win.h"
#include "common/rounding.h"
#include "player/video/window_layer_win.h"

namespace tivolane {
namespace {

constexpr int kSmallestMeter = 8;
constexpr int kFrame = 3;  // the rounded plate around the bar
constexpr COLORREF kPlate = RGB(0x40, 0x40, 0x40);
constexpr COLORREF kLevel = 0x00FFE0E0;  // pale blue
constexpr COLORREF kBorder = RGB(0x80, 0x80, 0x80);

void FillPixels(ui::Surface& surface, int left, int top, int right, int bottom, COLORREF colour) {
    RECT box{left, top, right, bottom};
    ui::UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(surface.Dc(), &box, brush.Get());
}

}  // namespace

Form4::Form4(DisplayScale scale)
    : Form(ui::FormDesign{.caption = L"Affichage",
                          .widthTwips = 1605,
                          .heightTwips = 5910,
                          .border = ui::Border::None,
                          .showInTaskbar = false,
                          .background = RGB(0, 0, 0)}),
      scale_(scale) {}

Form4::~Form4() = default;

void Form4::OnLoad() {
    ui::SetWindowTransparency(Hwnd(), true, false, 150, RGB(0, 0, 0));
    const SIZE size = DesignClientSize();
    // The surface is sized to the client area converted to design pixels.
    surface_ = std::make_unique<ui::Surface>(size.cx, size.cy, scale_);
    view_ = std::make_unique<ui::SurfaceWindow>(Hwnd(), 0, 0, *surface_, true);
    timer1_ = std::make_unique<ui::WindowTimer>(
        *this, 1000, [this] { Tick(); }, false);
}

void Form4::OnUnload() {
    timer1_.reset();
    view_.reset();
    surface_.reset();
}

void Form4::ShowLevel(int level, const VolumeIndicatorLayout& layout, HWND owner) {
    Load();
    // If loading fails, nothing is drawn or shown.
    if (!IsLoaded()) return;
    level_ = std::clamp(level, 0, 128);
    // Zeroing the count restarts the countdown to hiding on every new level.
    VolumeIndicatorTicks = 0;
    // Setting the owner keeps the indicator above that window in the order.
    SetWindowLongPtrW(Hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    const VideoRect& place = layout.window;
    SetWindowPos(Hwnd(), HWND_TOP, place.left, place.top, place.width, place.height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    LiftAboveThePicture(Hwnd());
    SetLayout(layout);
    timer1_->SetEnabled(true);
}

void Form4::SetLayout(const VolumeIndicatorLayout& layout) {
    if (!IsLoaded()) return;
    meter_ = layout.meter;
    // The meter stays at least 8 design pixels high however small the layout's meter is.
    meter_.height = std::max(kSmallestMeter, meter_.height);
    RECT window;
    GetWindowRect(Hwnd(), &window);
    // Only the height is changed, keeping the window's position and width, and only when it
    // differs from the layout's.
    if (window.bottom - window.top != layout.window.height)
        SetWindowPos(Hwnd(), nullptr, 0, 0, window.right - window.left, layout.window.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Draw();
}

// The meter's scale runs from 128 at its top to 0 at its bottom: the level
// fills it from the bottom, and a black line at every whole unit leaves it
// striped.
void Form4::Draw() {
    const SIZE size = DesignClientSize();
    // The surface follows the window's current client size, which SetLayout may just have changed.
    surface_->Resize(size.cx, size.cy);
    view_->Place(0, 0);  // as large as the window
    const int left = meter_.left, top = meter_.top, right = meter_.left + meter_.width,
              bottom = meter_.top + meter_.height;
    HDC dc = surface_->Dc();
    FillPixels(*surface_, 0, 0, surface_->Width(), surface_->Height(), RGB(0, 0, 0));
    {
        ui::UniqueBrush plate(CreateSolidBrush(kPlate));
        ui::UniqueGdiObject pen(CreatePen(PS_SOLID, 1, kBorder));
        const ui::SelectedObject brushIn(dc, plate.Get());
        const ui::SelectedObject penIn(dc, pen.Get());
        // The plate reaches kFrame plus one pixel beyond the meter on each side, with rounded
        // corners of 8.
        RoundRect(dc, left - kFrame - 1, top - kFrame - 1, right + kFrame + 1, bottom + kFrame + 1,
                  8, 8);
    }
    // A one-pixel grey border is drawn, then the inside is blacked out.
    FillPixels(*surface_, left - 1, top - 1, right + 1, bottom + 1, kBorder);
    FillPixels(*surface_, left, top, right, bottom, RGB(0, 0, 0));
    const int inside = bottom - top;
    // The row of a unit comes from scaling over the inside height. For inside 100, unit 0 gives
    // bottom-1, unit 128 gives bottom-100 (the top), and unit 64 gives 64*99/128 = 49.5, rounded
    // to the even 50, so bottom-51.
    auto rowOf = [&](int unit) { return bottom - 1 - RoundHalfEven(unit * (inside - 1) / 128.0); };
    if (level_ > 0) FillPixels(*surface_, left, rowOf(level_), right, bottom, kLevel);
    // A black line is drawn at every unit from 0 to the level, the bottom row included. When the
    // inside is under 129 pixels, several units fall on the same row.
    for (int unit = 0; unit <= level_; ++unit) {
        const int row = rowOf(unit);
        FillPixels(*surface_, left, row, right, row + 1, RGB(0, 0, 0));
    }
    // The loudspeaker picture is drawn only when the surface exposes its pixels and a picture was
    // set.
    if (uint32_t* bits = surface_->Bits(); bits && picture_.width > 0)
        CopyPixels(picture_, 0, 0, picture_.width, picture_.height, bits, surface_->Width(),
                   surface_->Height(), 11, meter_.top);
    view_->Present();
}

SIZE Form4::DesignClientSize() const {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    // Each side is at least 1, even for an empty client area.
    return {std::max(1, scale_.EdgeToDesign(client.right)),
            std::max(1, scale_.EdgeToDesign(client.bottom))};
}

void Form4::Tick() {
    // The window is hidden, and the timer stopped, only once VolumeIndicatorTick reports true.
    if (!VolumeIndicatorTick(VolumeIndicatorTicks)) return;
    Hide();
    timer1_->SetEnabled(false);
}

}  // namespace tivolane
