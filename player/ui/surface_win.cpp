/*
 * Surface holds a picture at design size in pixels_ and, when the display scale is not one, a list
 * of texts kept aside to be drawn at screen resolution. Paint either copies pixels_ as it is or
 * has Compose build shown_: the pixels scaled to screen size with the texts drawn over them,
 * cached against the last inputs so an unchanged picture costs only a comparison. SurfaceWindow is
 * a child window showing a Surface it does not own. It converts mouse positions back to design
 * units and makes its own clicks and double-clicks from button presses and releases.
 */
#include "player/ui/surface_win.h"

#include <windowsx.h>

#include <algorithm>

#include "common/pixel_scaling.h"
#include "player/ui/font_win.h"
#include "player/ui/guard_win.h"

namespace tivolane::ui {
namespace {

constexpr wchar_t kSurfaceWindowClass[] = L"TivolaneSurfaceWindow";

}  // namespace

// A class is registered once per name: when a class of that name exists, its first procedure
// stays, whatever is passed later. No background brush is set, so windows of these classes paint
// every pixel themselves.
void RegisterChildWindowClass(const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass)) return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

Surface::Surface(int width, int height, DisplayScale scale) : scale_(scale) {
    // The font needs scale_, which the initialiser has already set, and it must exist before any
    // text is measured.
    SetFont(L"Arial", 8.25);
    Resize(width, height);
}

void Surface::Resize(int width, int height) {
    pixels_.Resize(std::max(1, width), std::max(1, height), RGB(0, 0, 0));
    pixels_.Clear(RGB(0, 0, 0));
    // Queued texts belong to the old picture and are dropped with it.
    texts_.clear();
}

void Surface::Paint(HDC target) const {
    // At scale one, PrintText has already drawn into pixels_, so nothing is composed.
    if (scale_.IsOne()) {
        pixels_.Paint(target);
        return;
    }
    Compose();
    shown_.Paint(target);
}

// The scaled picture is made again when the pixels changed, and the texts
// drawn again over it when either changed.
void Surface::Compose() const {
    const uint32_t* bits = pixels_.Pixels();
    if (!bits) return;
    const size_t count = static_cast<size_t>(Width()) * Height();
    // Sizes are compared first so std::equal never reads past a smaller kept copy. After SetScale
    // the kept copy is empty, so it always differs.
    const bool samePixels = shownPixels_.width == Width() && shownPixels_.height == Height() &&
                            std::equal(bits, bits + count, shownPixels_.pixels.begin());
    if (samePixels && shownTexts_ == texts_) return;
    if (!samePixels) {
        shownPixels_.width = Width();
        shownPixels_.height = Height();
        shownPixels_.pixels.assign(bits, bits + count);
        scaledPixels_.resize(static_cast<size_t>(ScreenWidth()) * ScreenHeight());
        // Rescaling is the costly step and happens only when the pixels have changed.
        ScalePictureInto(shownPixels_, scale_, key_, scaledPixels_.data());
        if (shown_.Width() != ScreenWidth() || shown_.Height() != ScreenHeight()) {
            shown_.Resize(ScreenWidth(), ScreenHeight(), RGB(0, 0, 0));
        }
    }
    uint32_t* screen = shown_.Pixels();
    if (!screen) return;
    // Starting again from the scaled pixels each time removes the texts drawn at the last compose.
    std::copy(scaledPixels_.begin(), scaledPixels_.end(), screen);
    for (const Text& text : texts_) {
        // Text positions are in design units and are converted to screen pixels like the picture.
        Print(shown_.Dc(), scale_.ToScreen(text.x), scale_.ToScreen(text.y), text.text,
              text.colour);
    }
    // TextOutW into the bitmap may be batched, and it must finish before these bits are next
    // copied over or read.
    GdiFlush();
    shownTexts_ = texts_;
}

// The whole next frame is built in next_ first: the block goes at the top-left, and whatever it
// does not cover is 0. The method returns false, changing nothing, when that frame matches the
// current pixels and no texts need dropping, so the caller can skip presenting.
bool Surface::ShowBlock(const PixelBlock& block) {
    uint32_t* bits = Bits();
    if (!bits) return false;
    next_.assign(static_cast<size_t>(Width()) * Height(), 0);
    CopyPixels(block, 0, 0, block.width, block.height, next_.data(), Width(), Height(), 0, 0);
    if (std::equal(next_.begin(), next_.end(), bits) && texts_.empty()) return false;
    std::copy(next_.begin(), next_.end(), bits);
    texts_.clear();
    return true;
}

void Surface::SetScale(DisplayScale scale) {
    if (scale == scale_) return;
    scale_ = scale;
    // The font is made again for the new DPI, so text measures and draws at the new size.
    SetFont(fontName_, fontPoints_, fontItalic_);
    shownPixels_ = {};  // made again at the next paint
    shownTexts_.clear();
}

// The settings are kept so SetScale can rebuild the same font at another DPI.
void Surface::SetFont(const std::wstring& name, double points, bool italic) {
    fontName_ = name;
    fontPoints_ = points;
    fontItalic_ = italic;
    // Plain pixels, no smoothing: text keeps exactly the colour it is drawn in.
    font_ = CreatePointFont(name, points, false, NONANTIALIASED_QUALITY, italic, scale_.Dpi());
}

int Surface::TextWidth(const std::wstring& text) const { return TextExtent(text).cx; }

SIZE Surface::TextExtent(const std::wstring& text) const {
    SIZE size{};
    if (!Dc() || text.empty()) return size;
    // Text is measured in screen pixels with the scaled font and then converted back, so callers
    // get design units.
    SelectedObject font(Dc(), font_.Get());
    if (!GetTextExtentPoint32W(Dc(), text.c_str(), static_cast<int>(text.size()), &size)) {
        return SIZE{};
    }
    return SIZE{scale_.LengthToDesign(size.cx), scale_.LengthToDesign(size.cy)};
}

void Surface::PrintText(int x, int y, const std::wstring& text, COLORREF colour) {
    // When the scale is not one, texts are kept aside and drawn only at Compose, so a Resize or
    // ShowBlock before the next paint loses them.
    if (Width() == 0 || text.empty()) return;
    if (scale_.IsOne()) {
        Print(Dc(), x, y, text, colour);
    } else {
        texts_.push_back({x, y, text, colour});
    }
}

void Surface::Print(HDC dc, int x, int y, const std::wstring& text, COLORREF colour) const {
    SelectedObject font(dc, font_.Get());
    // With a transparent background only the glyph pixels change; TA_NOUPDATECP puts the top-left
    // corner at (x, y) without using or moving the current position.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

SurfaceWindow::SurfaceWindow(HWND parent, int x, int y, const Surface& surface, bool visible)
    : surface_(surface) {
    RegisterChildWindowClass(kSurfaceWindowClass, &SurfaceWindow::WindowProc);
    const DisplayScale scale = surface.Scale();
    // The window is placed and sized in screen pixels: the design position goes through the
    // surface's scale, and the size is the surface's screen size.
    window_.Reset(CreateWindowExW(
        0, kSurfaceWindowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0),
        scale.ToScreen(x), scale.ToScreen(y), surface.ScreenWidth(), surface.ScreenHeight(), parent,
        nullptr, GetModuleHandleW(nullptr), this));
}

// The window is destroyed while this object is still whole, so WM_NCDESTROY can still clear the
// pointer and release window_.
SurfaceWindow::~SurfaceWindow() { window_.Reset(); }

void SurfaceWindow::Place(int x, int y) {
    const DisplayScale scale = surface_.Scale();
    // The size is set again too, so calling Place after a scale change brings the window to the
    // surface's new screen size.
    SetWindowPos(window_.Get(), nullptr, scale.ToScreen(x), scale.ToScreen(y),
                 surface_.ScreenWidth(), surface_.ScreenHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void SurfaceWindow::CopyTo(HDC dc) const { surface_.Paint(dc); }

void SurfaceWindow::Present() {
    if (!window_) return;
    // Its own visibility, not its parent's: a window drawn before its parent
    // shows is already visible and needs no showing (each costs the system
    // a round of window positioning).
    if (!(GetWindowLongPtrW(window_.Get(), GWL_STYLE) & WS_VISIBLE))
        ShowWindow(window_.Get(), SW_SHOWNA);
    // Pending GDI drawing into the surface's bitmaps must land before they are copied.
    GdiFlush();
    WindowDc dc(window_.Get());
    // Drawing straight into the window DC shows the frame at once, without waiting for WM_PAINT.
    if (dc.Get()) CopyTo(dc.Get());
    // What the copy above painted is current: no paint is owed for it.
    ValidateRect(window_.Get(), nullptr);
}

void SurfaceWindow::ButtonDown(int button, int x, int y) {
    // The mouse is captured so the matching release reaches this window even after the pointer has
    // left it.
    if (GetCapture() != window_.Get()) SetCapture(window_.Get());
    if (button == 1) {
        // The time the press happened, not when it is handled: a press
        // handled late (a click before it let events run) still pairs.
        const auto now = static_cast<DWORD>(GetMessageTime());
        // Example: with a double-click rectangle 4 pixels wide, presses up to 2 pixels apart in x
        // count as nearby. The time difference is unsigned, so it stays right when the message
        // clock wraps.
        const bool nearby = std::abs(x - lastLeftDown_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                            std::abs(y - lastLeftDown_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        doubleClicked_ = nearby && now - lastLeftDownTime_ <= GetDoubleClickTime();
        leftPressed_ = true;
        lastLeftDownTime_ = now;
        lastLeftDown_ = doubleClicked_ ? kNoPress : POINT{x, y};  // a third press starts afresh
        // A control that ignores double-clicks still sees no second press:
        // a quick double-click on it is one click, not two.
        if (doubleClicked_) {
            if (onDoubleClick) onDoubleClick();
            return;
        }
    }
    // Right presses always reach this call, with no double-click test.
    if (onMouseDown) onMouseDown(button, ToDesign(x), ToDesign(y));
}

void SurfaceWindow::ButtonUp(int button, int x, int y, WPARAM held) {
    // The held flags are those left after this release; capture is kept while either button is
    // still down, so a drag that goes on with the other button keeps reporting.
    if ((held & (MK_LBUTTON | MK_RBUTTON)) == 0 && GetCapture() == window_.Get()) ReleaseCapture();
    // onMouseUp sees every release, including the one that ends a double-click.
    if (onMouseUp) onMouseUp(button, ToDesign(x), ToDesign(y));
    if (button != 1 || !leftPressed_) return;
    leftPressed_ = false;
    RECT client;
    GetClientRect(window_.Get(), &client);
    // Positions are client coordinates and can be negative under capture; for example, pressing,
    // dragging left and releasing at x = -5 gives no onClick.
    const bool inside = x >= 0 && y >= 0 && x < client.right && y < client.bottom;
    // A double-click inside the window gives onClick after its first release and onDoubleClick at
    // its second press, but no click for its second release.
    if (inside && !doubleClicked_ && onClick) onClick();
}

LRESULT CALLBACK SurfaceWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    return GuardedWindowMessage("SurfaceWindow::WindowProc", &SurfaceWindow::HandleMessage, window,
                                message, wParam, lParam);
}

LRESULT SurfaceWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = WindowObject<SurfaceWindow>(window, message, lParam);
    // Signed extraction is used because positions left of or above the window arrive negative
    // while the mouse is captured. Only the mouse messages use these values.
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            if (self) {
                PaintScope paint(window);
                self->CopyTo(paint.Dc());
                return 0;
            }
            break;
        case WM_SETCURSOR:
            // The cursor is set only inside the client area: borders and other hit tests keep the
            // default, and without a cursor_ the class arrow is used.
            if (self && self->cursor_ && LOWORD(lParam) == HTCLIENT) {
                ::SetCursor(self->cursor_);
                return TRUE;
            }
            break;
        case WM_MOUSEMOVE:
            if (self && self->onMouseLeave) {
                // Asked again at every move: the system forgets it once it has told.
                TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, window, 0};
                TrackMouseEvent(&leave);
            }
            if (self && self->onMouseMove) {
                // Only the left and right button flags are passed on.
                self->onMouseMove(static_cast<int>(wParam & (MK_LBUTTON | MK_RBUTTON)),
                                  self->ToDesign(x), self->ToDesign(y));
            }
            return 0;
        case WM_MOUSELEAVE:
            if (self && self->onMouseLeave) self->onMouseLeave();
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            // Buttons are numbered 1 for left and 2 for right throughout.
            if (self) self->ButtonDown(message == WM_LBUTTONDOWN ? 1 : 2, x, y);
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            if (self) self->ButtonUp(message == WM_LBUTTONUP ? 1 : 2, x, y, wParam);
            return 0;
        case WM_NCDESTROY:
            // This clears the stored object pointer so later messages find no window object, and
            // window_ drops the handle of the window being destroyed.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            if (self) self->window_.Release();
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tivolane::ui
