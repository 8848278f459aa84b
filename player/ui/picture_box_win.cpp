/*
 * Keeps a PictureBox's drawing in a 32-bit top-down bitmap selected into a memory DC. FillBox and
 * Clear write the bits directly and invalidate the window, and WM_PAINT copies the whole bitmap to
 * the screen. Coordinates pass from the user scale through ToPixelX and ToPixelY to pixels. When
 * the bitmap or the DC cannot be made, bits_ is null and every drawing call does nothing.
 */
#include "player/ui/picture_box_win.h"

#include "player/ui/guard_win.h"
#include "player/ui/surface_win.h"

#include <algorithm>
#include <cmath>

namespace tivolane::ui {
namespace {

constexpr wchar_t kPictureClass[] = L"TivolanePictureBox";

// COLORREF keeps red in the low byte, while a 32-bit bitmap pixel keeps it in bits 16-23, so
// RGB(255, 0, 0) becomes 0x00FF0000.
uint32_t ToPixel(COLORREF colour) {
    return static_cast<uint32_t>(GetRValue(colour)) << 16 |
           static_cast<uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
}

}  // namespace

// The size is at least one pixel, and the default scale maps one unit to one pixel, so ToPixelX(x)
// is round(x).
PictureBox::PictureBox(Form& parent, const PictureBoxDesign& design)
    : width_(std::max(1, TwipsToPixelsX(design.widthTwips))),
      height_(std::max(1, TwipsToPixelsY(design.heightTwips))),
      background_(design.background),
      scaleWidth_(width_),
      scaleHeight_(height_) {
    RegisterChildWindowClass(kPictureClass, &PictureBox::WindowProc);

    bitmap_ = CreateTopDownBitmap(width_, height_, &bits_);
    memoryDc_.Reset(CreateCompatibleDC(nullptr));
    if (bitmap_ && memoryDc_) {
        previousBitmap_ = SelectObject(memoryDc_.Get(), bitmap_.Get());
    } else {
        bits_ = nullptr;
    }
    // This runs before the window exists, so it only fills the bits and invalidates nothing.
    Clear();
    window_.Reset(CreateWindowExW(0, kPictureClass, L"", WS_CHILD | WS_VISIBLE,
                                  TwipsToPixelsX(design.leftTwips), TwipsToPixelsY(design.topTwips),
                                  width_, height_, parent.Hwnd(), nullptr,
                                  GetModuleHandleW(nullptr), this));
}

PictureBox::~PictureBox() {
    // The window goes first so no paint can reach the DC. The old bitmap is then put back, because
    // GDI will not delete a bitmap that is still selected into a DC.
    window_.Reset();
    if (memoryDc_ && previousBitmap_) SelectObject(memoryDc_.Get(), previousBitmap_);
}

// A right below left (or a bottom above top) gives a negative extent and flips the axis; equal
// values map every coordinate to 0.
void PictureBox::SetScale(double left, double top, double right, double bottom) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = right - left;
    scaleHeight_ = bottom - top;
}

int PictureBox::ToPixelX(double x) const {
    if (scaleWidth_ == 0) return 0;
    // Example: SetScale(0, 0, 100, 50) on a 200-pixel-wide box sends x = 25 to round(25 * 200 /
    // 100) = 50.
    return static_cast<int>(std::lround((x - scaleLeft_) * width_ / scaleWidth_));
}

int PictureBox::ToPixelY(double y) const {
    if (scaleHeight_ == 0) return 0;
    return static_cast<int>(std::lround((y - scaleTop_) * height_ / scaleHeight_));
}

void PictureBox::FillBox(double x1, double y1, double x2, double y2, COLORREF colour) {
    if (!bits_) return;
    int left = ToPixelX(x1), right = ToPixelX(x2), top = ToPixelY(y1), bottom = ToPixelY(y2);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Both corners belong to the box.
    left = std::clamp(left, 0, width_);
    // Example: x1 and x2 landing on pixels 2 and 4 fill columns 2 to 4, with right becoming the
    // exclusive end 5. A box wholly off the picture clamps to an empty range.
    right = std::clamp(right + 1, 0, width_);
    top = std::clamp(top, 0, height_);
    bottom = std::clamp(bottom + 1, 0, height_);
    // GDI may still hold batched drawing into this bitmap, and it must finish before the bits are
    // written directly.
    GdiFlush();
    const uint32_t pixel = ToPixel(colour);
    for (int y = top; y < bottom; ++y) {
        // Each row is width_ pixels with no padding, and the first row is at the top.
        std::fill(bits_ + static_cast<size_t>(y) * width_ + left,
                  bits_ + static_cast<size_t>(y) * width_ + right, pixel);
    }
    if (window_) InvalidateRect(window_.Get(), nullptr, FALSE);
}

void PictureBox::Clear() {
    if (!bits_) return;
    GdiFlush();
    std::fill(bits_, bits_ + static_cast<size_t>(width_) * height_, ToPixel(background_));
    if (window_) InvalidateRect(window_.Get(), nullptr, FALSE);
}

COLORREF PictureBox::PixelAt(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const uint32_t pixel = bits_[static_cast<size_t>(y) * width_ + x];
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

LRESULT CALLBACK PictureBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedWindowMessage("PictureBox::WindowProc", &PictureBox::HandleMessage, window,
                                message, wParam, lParam);
}

LRESULT PictureBox::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = WindowObject<PictureBox>(window, message, lParam);
    switch (message) {
        case WM_ERASEBKGND:
            // Every pixel is painted from the bitmap, so erasing would only paint over it first.
            return 1;
        case WM_PAINT:
            if (box && box->memoryDc_) {
                PaintScope paint(window);
                BitBlt(paint.Dc(), 0, 0, box->width_, box->height_, box->memoryDc_.Get(), 0, 0,
                       SRCCOPY);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            // This clears the window's stored object pointer so no later message finds the box,
            // and window_ drops the handle of a window that is already being destroyed.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            if (box) box->window_.Release();
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tivolane::ui
