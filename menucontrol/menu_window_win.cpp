/*
 * Builds the menu's Win32 windows: a topmost, non-activating popup frame, a panel child inside its
 * 1-pixel frame, and one child surface per item on the panel, each painting its own DibSurface.
 * Size, outline and panel-move changes are queued in pending fields, and Flush applies them at
 * once when the frame is visible, otherwise when Show calls Flush. Item surfaces are made on
 * demand by Item and kept by index in items_; released ones are hidden and parked in spare_ for
 * reuse. The window procedures turn pointer moves and clicks into hover-image swaps and
 * "out"/"cli" reports sent as text to the host's command box. A timer on the frame hides the menu
 * on a left press made away from the items.
 */
#include "menucontrol/menu_window_win.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/layered_window_win.h"
#include "menucontrol/dpi_context_win.h"

namespace kivmenu {

namespace {

constexpr wchar_t kFrameClass[] = L"KIVmenuFrmMenu";
constexpr wchar_t kSurfaceClass[] = L"KIVmenuSurface";
// The frame's close timer: ticks every 100 ms.
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kTimer1Interval = 100;

void RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof(frame);
    frame.lpfnWndProc = MenuWindow::FrameProc;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    frame.lpszClassName = kFrameClass;
    RegisterClassExW(&frame);  // fails harmlessly when already registered
    // The surface class copies the frame's instance and cursor and changes only the procedure and
    // name.
    WNDCLASSEXW surface = frame;
    surface.lpfnWndProc = MenuWindow::SurfaceProc;
    surface.lpszClassName = kSurfaceClass;
    RegisterClassExW(&surface);
}

}  // namespace

// The object behind each child window. It is passed as the creation parameter and found again by
// SurfaceProc.
struct MenuWindow::Surface {
    MenuWindow* owner = nullptr;
    int index = -1;  // -1: the panel
    bool pressed = false;
    DibSurface pixels;
    UniqueWindow window;  // destroyed before the pixels it paints
    // Items: the design rectangle on the panel, its screen pixels there and
    // the mapping of the item's design pixels.
    Rect design;
    Rect screen;
    SurfaceScale map;
    // The rounded outline it was last clipped to (width -1: none yet).
    int regionWidth = -1;
    int regionHeight = -1;
    int regionCorner = 0;
};

// The DIB's pixels as bytes, 4 per pixel as the callers count them.
PixelView ViewOf(DibSurface& surface) {
    return {reinterpret_cast<uint8_t*>(surface.Pixels()), surface.Width(), surface.Height()};
}

void SetRoundRegion(HWND window, int corner) {
    RECT client{};
    GetClientRect(window, &client);
    // The client size is narrowed to 16 bits before the region is made.
    const auto width = static_cast<int16_t>(client.right);
    const auto height = static_cast<int16_t>(client.bottom);
    // A hidden window has nothing to redraw yet.
    tivolane::ui::SetWindowRegion(
        window, UniqueRegion(CreateRoundRectRgn(0, 0, width, height, corner, corner)),
        IsWindowVisible(window));
}

MenuWindow::MenuWindow(HINSTANCE instance, const MenuWindowHost& host, DisplayScale scale)
    : instance_(instance),
      host_(host),
      scale_(scale),
      size_{kDesignWidthTwips / kDesignTwipsPerPixel, kDesignHeightTwips / kDesignTwipsPerPixel} {
    RegisterClasses(instance);
    // The frame is created per-monitor aware, so the ToScreen sizes are physical pixels.
    PerMonitorDpiScope perMonitor;
    window_.Reset(CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kFrameClass,
                                  L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, scale_.ToScreen(size_.cx),
                                  scale_.ToScreen(size_.cy), nullptr, nullptr, instance, this));
    // Without a frame, no panel, check marks or timer are made.
    if (!window_) return;
    panel_ = MakeSurface(window_.Get(), -1);
    check_[0] = MakeBuiltInCheckMark();
    // check_[0] keeps the built-in mark; check_[1] is the one in use, which SetCheckPicture
    // replaces.
    check_[1] = check_[0].Copy();
    SetTimer(window_.Get(), kTimer1, kTimer1Interval, nullptr);
}

MenuWindow::~MenuWindow() {
    if (window_) KillTimer(window_.Get(), kTimer1);
    // An item surface holding the capture has the frame as its grandparent (item, panel, frame).
    if (GetCapture() && GetParent(GetParent(GetCapture())) == window_.Get()) ReleaseCapture();
    // Item surfaces are destroyed before the panel they sit in, and the panel before the frame
    // member.
    items_.clear();
    spare_.clear();
    panel_.reset();
}

std::unique_ptr<MenuWindow::Surface> MenuWindow::MakeSurface(HWND parent, int index) {
    auto surface = std::make_unique<Surface>();
    surface->owner = this;
    surface->index = index;
    // Only the panel starts visible; ShowItem shows items once they are drawn.
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (index < 0 ? WS_VISIBLE | WS_CLIPCHILDREN : 0);
    // Children share the awareness of the window they are in.
    PerMonitorDpiScope perMonitor;
    surface->window.Reset(CreateWindowExW(0, kSurfaceClass, L"", style, 0, 0, 0, 0, parent, nullptr,
                                          instance_, surface.get()));
    return surface;
}

void MenuWindow::SetScale(DisplayScale scale) {
    if (scale == scale_) return;
    scale_ = scale;
    // The frame's screen size must be sent again at the new scale.
    sizePending_ = true;
    if (IsWindowVisible(window_.Get())) Flush();
}

void MenuWindow::SetInnerSize(int width, int height) {
    // Negative sizes become 0.
    size_ = SIZE{std::max(width, 0), std::max(height, 0)};
    sizePending_ = true;
    if (IsWindowVisible(window_.Get())) Flush();
}

void MenuWindow::SetRoundOutline(int corner) {
    pendingCorner_ = corner;
    if (IsWindowVisible(window_.Get())) Flush();
}

void MenuWindow::Flush() {
    // The frame is resized first, so the outline that follows is cut at the new size; then the
    // panel moves and its own outline is set. exchange clears each flag as it is used.
    if (std::exchange(sizePending_, false))
        SetWindowPos(window_.Get(), nullptr, 0, 0, scale_.ToScreen(size_.cx),
                     scale_.ToScreen(size_.cy), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (const auto corner = std::exchange(pendingCorner_, std::nullopt))
        SetRoundRegion(window_.Get(), scale_.ToScreen(*corner));
    if (std::exchange(panelMovePending_, false)) MovePanel();
    if (const auto corner = std::exchange(pendingPanelCorner_, std::nullopt))
        SetRoundRegion(panel_->window.Get(), scale_.ToScreen(*corner));
}

void MenuWindow::RoundPanel(int corner) {
    pendingPanelCorner_ = corner;
    if (IsWindowVisible(window_.Get())) Flush();
}

void MenuWindow::MovePanel() {
    // The frame maps design pixels from its own origin.
    const Rect place = SurfaceScale(scale_, 0, 0).ToScreen(PanelRect(size_.cx, size_.cy));
    // The panel window takes the size PlacePanel gave its pixels.
    MoveWindow(panel_->window.Get(), place.left, place.top, panel_->pixels.Width(),
               panel_->pixels.Height(), IsWindowVisible(window_.Get()));
}

void MenuWindow::SetBackground(COLORREF colour) {
    background_ = colour;
    InvalidateRect(window_.Get(), nullptr, TRUE);
}

void MenuWindow::SetOpacity(uint8_t opacity) {
    tivolane::ui::SetWindowTransparency(window_.Get(), true, false, opacity, RGB(0, 0, 0));
}

SurfaceScale MenuWindow::PanelScale() const {
    const Rect place = PanelRect(size_.cx, size_.cy);
    // Item rectangles are relative to the panel, so their mapping is a child of the panel's place.
    return SurfaceScale(scale_, 0, 0).Child(place);
}

void MenuWindow::PlacePanel(COLORREF background) {
    const Rect place = SurfaceScale(scale_, 0, 0).ToScreen(PanelRect(size_.cx, size_.cy));
    // Any new area is filled with the given colour.
    panel_->pixels.Resize(place.width, place.height, background);
    panelMovePending_ = true;
    if (IsWindowVisible(window_.Get())) Flush();
}

DibSurface& MenuWindow::Panel() { return panel_->pixels; }
HWND MenuWindow::PanelHwnd() const { return panel_->window.Get(); }

MenuWindow::Surface& MenuWindow::Item(int index) {
    // The vector grows with null slots up to the index asked for.
    if (static_cast<int>(items_.size()) <= index) items_.resize(static_cast<size_t>(index) + 1);
    auto& slot = items_[static_cast<size_t>(index)];
    if (!slot && !spare_.empty()) {
        slot = std::move(spare_.back());
        spare_.pop_back();
        // A reused surface keeps its old window size and pixels until PlaceItem; only the index
        // changes.
        slot->index = index;
    }
    // A new surface is made as a hidden child of the panel.
    if (!slot) slot = MakeSurface(panel_->window.Get(), index);
    return *slot;
}

DibSurface& MenuWindow::ItemPixels(int index) { return Item(index).pixels; }
HWND MenuWindow::ItemHwnd(int index) { return Item(index).window.Get(); }

void MenuWindow::PlaceItem(int index, const Rect& rect) {
    Surface& surface = Item(index);
    const SurfaceScale panel = PanelScale();
    surface.design = rect;
    // The screen rectangle is inside the panel; map converts the item's own design pixels.
    surface.screen = panel.ToScreen(rect);
    surface.map = panel.Child(rect);
    const Rect& screen = surface.screen;
    surface.pixels.Resize(screen.width, screen.height, background_);
    // A negative size is moved as 0.
    MoveWindow(surface.window.Get(), screen.left, screen.top, std::max(screen.width, 0),
               std::max(screen.height, 0), IsWindowVisible(window_.Get()));
}

Rect MenuWindow::ItemScreenRect(int index) { return Item(index).screen; }
SurfaceScale MenuWindow::ItemScale(int index) { return Item(index).map; }

void MenuWindow::RoundItem(int index, int corner) {
    Surface& surface = Item(index);
    RECT client{};
    GetClientRect(surface.window.Get(), &client);
    const int screenCorner = scale_.ToScreen(corner);
    // When the size and corner are unchanged, the region is left as it is.
    if (surface.regionWidth == client.right && surface.regionHeight == client.bottom &&
        surface.regionCorner == screenCorner)
        return;
    SetRoundRegion(surface.window.Get(), screenCorner);
    surface.regionWidth = client.right;
    surface.regionHeight = client.bottom;
    surface.regionCorner = screenCorner;
}

void MenuWindow::DestroyItems() {
    items_.clear();
    spare_.clear();
}

void MenuWindow::ReleaseItemsAfter(int lastIndex) {
    // lastIndex -1 keeps nothing.
    const auto keep = static_cast<size_t>(std::max(lastIndex + 1, 0));
    while (items_.size() > keep) {
        std::unique_ptr<Surface> surface = std::move(items_.back());
        items_.pop_back();
        if (!surface) continue;
        // Hidden but not destroyed; pressed is cleared so a press on the old item cannot complete
        // a click on the next one.
        SetWindowPos(surface->window.Get(), nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        surface->pressed = false;
        spare_.push_back(std::move(surface));
    }
}

void MenuWindow::ShowItem(int index) {
    // Raised above the sibling surfaces on the panel.
    SetWindowPos(ItemHwnd(index), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// FALSE: SurfaceProc paints every pixel and does not erase.
void MenuWindow::Repaint(HWND child) { InvalidateRect(child, nullptr, FALSE); }

void MenuWindow::Recreate() {
    Hide();
    ReleaseItemsAfter(-1);
    SetInnerSize(kDesignWidthTwips / kDesignTwipsPerPixel,
                 kDesignHeightTwips / kDesignTwipsPerPixel);
    check_[0] = MakeBuiltInCheckMark();
    check_[1] = check_[0].Copy();
}

void MenuWindow::SetCheckPicture(ComPtr<IPictureDisp> picture) {
    // A picture with no image falls back to a copy of the built-in mark.
    check_[1] = HasImage(picture.Get()) ? std::move(picture) : check_[0].Copy();
}

void MenuWindow::Hide() {
    // A hidden window must not keep the pointer captured: release it, which
    // also ends the hover of the item that held it.
    HWND captured = GetCapture();
    // Only an item surface holding the capture is reset to its normal image.
    for (auto& item : items_) {
        if (item && item->window.Get() == captured) {
            ShowItemImage(*item, false);
            ReleaseCapture();
            overItem_ = false;
        }
    }
    ShowWindow(window_.Get(), SW_HIDE);
}

void MenuWindow::ShowItemImage(Surface& surface, bool hover) {
    const MenuItem* item = host_.ItemAt(surface.index);
    if (!item) return;
    const std::vector<uint8_t>& bits = hover ? item->hoverBits : item->normalBits;
    const PixelView view = ViewOf(surface.pixels);
    const size_t size = static_cast<size_t>(view.width) * view.height * 4;
    // Bits smaller than the surface, e.g. after a resize that has not yet been rendered, leave the
    // pixels unchanged.
    if (bits.size() < size) return;
    std::memcpy(view.data, bits.data(), size);
    Repaint(surface.window.Get());
}

void MenuWindow::SendCommand(const char* command, int16_t retour) const {
    char text[16];
    // 16 bytes hold the command and a 16-bit number, e.g. "out-32768"; snprintf truncates anything
    // longer.
    std::snprintf(text, sizeof(text), "%s%d", command, retour);
    DWORD_PTR result = 0;
    // Waits at most 50 ms and gives up on a hung receiver; the result is ignored.
    SendMessageTimeoutA(host_.CommandBox(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 50, &result);
}

bool MenuWindow::PointerOn(const Surface& surface) const {
    POINT point{};
    GetCursorPos(&point);
    // Screen to client here; PointerOnItem then maps client to design pixels.
    ScreenToClient(surface.window.Get(), &point);
    return PointerOnItem(surface.map, surface.design.width, surface.design.height, point.x,
                         point.y);
}

void MenuWindow::OnItemMouseMove(Surface& surface) {
    const MenuItem* item = host_.ItemAt(surface.index);
    if (!item) return;
    // The pointer has left the item, which holds the capture, so this move came from outside.
    if (!PointerOn(surface)) {
        ShowItemImage(surface, false);
        // The host hears of it while the item still holds the pointer. Its
        // handler may rebuild the menu and destroy this surface and item:
        // nothing of them is used after.
        SendCommand("out", item->retour);
        ReleaseCapture();
        overItem_ = false;
        return;
    }
    overItem_ = true;
    // An item whose retour is 0 gets no hover image but still holds the pointer.
    if (item->retour != 0) ShowItemImage(surface, true);
    // Capturing keeps the moves coming after the pointer leaves, so the exit is seen.
    SetCapture(surface.window.Get());
}

void MenuWindow::OnItemButtonUp(Surface& surface) {
    // Reads and clears the press, so a release counts only after a press on this same surface.
    const bool pressed = std::exchange(surface.pressed, false);
    const MenuItem* item = host_.ItemAt(surface.index);
    if (!pressed || !item || !PointerOn(surface)) return;
    SendCommand("cli", item->retour);  // may destroy this surface
}

LRESULT CALLBACK MenuWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = WindowObject<MenuWindow>(window, message, lParam);
    switch (message) {
        case WM_ERASEBKGND: {
            if (!self) break;
            RECT client{};
            GetClientRect(window, &client);
            UniqueBrush brush(CreateSolidBrush(self->background_));
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush.Get());
            // Returning 1 reports the background as erased.
            return 1;
        }
        case WM_TIMER:
            // Any left press since the last tick, while the pointer is on no
            // item, closes the menu; the window's own margins count as outside.
            if (self && wParam == kTimer1 && GetAsyncKeyState(VK_LBUTTON) != 0 &&
                !self->overItem_ && IsWindowVisible(window))
                self->Hide();
            return 0;
        case WM_MOUSEACTIVATE:
            // Clicks never activate the menu, so the host keeps focus.
            return MA_NOACTIVATE;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MenuWindow::SurfaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* surface = WindowObject<Surface>(window, message, lParam);
    // The window's user data is cleared as it is destroyed, so no later message reaches a freed
    // surface.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (!surface) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_PAINT: {
            tivolane::ui::PaintScope paint(window);
            surface->pixels.Paint(paint.Dc());
            return 0;
        }
        case WM_ERASEBKGND:
            // The paint covers the whole client area, so erasing is skipped.
            return 1;
        case WM_MOUSEMOVE:
            if (surface->index >= 0) surface->owner->OnItemMouseMove(*surface);
            return 0;
        case WM_LBUTTONDOWN:
            // The panel, index -1, never records a press.
            surface->pressed = surface->index >= 0;
            return 0;
        case WM_LBUTTONUP:
            if (surface->index >= 0) surface->owner->OnItemButtonUp(*surface);
            return 0;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kivmenu
