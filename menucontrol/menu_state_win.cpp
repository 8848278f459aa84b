/*
 * Keeps one MenuState per thread in a locked map and drives the menu window from the stored
 * property values. AddItem and LayOut both go through PlaceAndRender, which places an item's
 * surface, checks the window height in twips, rounds corners and calls RenderBoth. RenderBoth
 * draws each item twice, on the hover colour and on the normal colour, keeping the pixels in the
 * item's hoverBits and normalBits for the window to copy back on hover. bareLast_ records which
 * items the last ApplyLayout drew before the side bar, so UseScale can redraw them the same way
 * when Show moves the menu to a monitor of another scale.
 */
#include "menucontrol/menu_state_win.h"

#include <olectl.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "common/screen_dpi_win.h"
#include "menucontrol/dpi_context_win.h"
#include "menucontrol/item_image.h"
#include "menucontrol/layout.h"

namespace kivmenu {

using tivolane::ui::ScreenTwipsPerPixel;

namespace {

// e.g. 40000 × 60000 × 4 bytes is pinned at INT32_MAX.
int32_t HeldBytes(int64_t bytes) {
    return static_cast<int32_t>(std::clamp<int64_t>(bytes, INT32_MIN, INT32_MAX));
}

// The lock guards the map only, not the states it holds.
std::mutex statesLock;
std::map<DWORD, std::unique_ptr<MenuState>>& States() {
    // A function-local static, made on first use.
    static std::map<DWORD, std::unique_ptr<MenuState>> states;
    return states;
}

struct TextMetrics {
    int width = 0;
    int height = 0;
};

// An empty caption gets the font's line height, so TextY still centres a line-high box.
TextMetrics Measure(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        size.cy = metrics.tmHeight;
    }
    return {size.cx, size.cy};
}

}  // namespace

MenuState& MenuState::OfThisThread(HINSTANCE instance) {
    std::unique_ptr<MenuState>* slot = nullptr;
    {
        std::lock_guard<std::mutex> hold(statesLock);
        // operator[] inserts an empty slot for a new thread. The pointer stays valid after the
        // lock is released because std::map nodes do not move.
        slot = &States()[GetCurrentThreadId()];
    }
    // The state is made outside the lock; only this thread's slot is touched.
    if (!*slot) *slot = std::make_unique<MenuState>(instance);
    return **slot;
}

void MenuState::EndThisThread() {
    // The state is moved out so it, and its window, are destroyed after the lock is released.
    std::unique_ptr<MenuState> ending;
    {
        std::lock_guard<std::mutex> hold(statesLock);
        auto found = States().find(GetCurrentThreadId());
        if (found == States().end()) return;
        ending = std::move(found->second);
        States().erase(found);
    }
}

bool MenuState::AnyAlive() {
    std::lock_guard<std::mutex> hold(statesLock);
    return !States().empty();
}

MenuState::MenuState(HINSTANCE instance) : instance_(instance) {}

MenuState::~MenuState() = default;

MenuWindow& MenuState::Window() {
    if (!window_) {
        // Items are drawn at the system's scale until a menu pops up on a
        // monitor of another (Show).
        window_ = std::make_unique<MenuWindow>(instance_, *this, tivolane::ui::ScreenScale());
        // The panel is sized inside the new frame and filled with BackColor.
        window_->PlacePanel(ResolveColour(values.ColourOf(Property::BackColor)));
    }
    return *window_;
}

const MenuItem* MenuState::ItemAt(int index) const {
    // Out of range gives null; the window asks with a surface's index, which may outlive its item.
    if (index < 0 || index > items.LastIndex()) return nullptr;
    return &items.At(index);
}

IFontDisp* MenuState::Font(Property which) {
    // Only ItemsTitleFont selects the title font; any other property gets the items font.
    ComPtr<IFontDisp>& font = which == Property::ItemsTitleFont ? titleFont : itemsFont;
    if (!font) font = MakeDefaultFont();
    return font.Get();
}

HRESULT MenuState::AddItem(MenuItem item) {
    // When the store refuses the item, nothing in the window changes.
    if (!items.Add(std::move(item))) return CTL_E_OVERFLOW;
    MenuWindow& window = Window();
    // e.g. adding a 4th item (index 3) releases surfaces from index 3 on. Item() then reuses a
    // spare one for the new item, placed afresh.
    window.ReleaseItemsAfter(items.LastIndex() - 1);  // a surface left from before is replaced
    return PlaceAndRender(items.LastIndex(), true);
}

// Adding an item (fromAdd) or step 6 of ApplyLayout for item `index`.
HRESULT MenuState::PlaceAndRender(int index, bool fromAdd) {
    MenuWindow& window = Window();
    const int itemHeight = values.Stored(Property::ItemHeight);
    const Rect rect = ItemRect(index, window.PanelWidth(), itemHeight);
    window.PlaceItem(index, rect);
    // Checked on every call. During LayOut only the check matters; the height is set once after
    // the loop.
    const auto heightTwips = WindowHeightTwips(index + 1, itemHeight, kDesignTwipsPerPixel);
    if (!heightTwips) return CTL_E_OVERFLOW;
    if (fromAdd) SetWindowHeight(*heightTwips);
    // The stored corner is narrowed to int16_t, e.g. 70000 becomes 4464.
    const int corner = static_cast<int16_t>(values.Stored(Property::Rounditem));
    window.RoundItem(index, corner);
    if (fromAdd) {
        const int menuCorner = static_cast<int16_t>(values.Stored(Property::RoundMenu));
        window.SetRoundOutline(menuCorner);
        window.RoundPanel(menuCorner);
        window.ShowItem(index);
        if (values.Stored(Property::Vbar)) DrawPanelBar();
    }
    const Rect screen = window.ItemScreenRect(index);
    // 4 bytes per screen pixel, e.g. 400 × 25 gives 40000. One size is kept for the most recently
    // placed item.
    bitsSize = HeldBytes(int64_t{screen.height} * screen.width * 4);
    return RenderBoth(index);
}

HRESULT MenuState::RenderBoth(int index) {
    MenuItem& item = items.At(index);
    const DisplayScale scale = Window().Scale();
    ItemResources resources;
    resources.font = GdiFontFrom(
        Font(item.style == kStyleTitle ? Property::ItemsTitleFont : Property::ItemsFont),
        scale.Dpi());
    // Pictures are scaled here, once for both images; hovering only copies
    // the images back.
    if (item.pict) {
        if (const auto pixels = item.pict->Pixels())
            resources.picture = PrepareItemPicture(*pixels, scale);
    }
    if (item.isChecked) {
        ComPtr<IPicture> mark =
            ComPtr<IPictureDisp>::Share(Window().CheckPicture(1)).As<IPicture>(IID_IPicture);
        if (const auto pixels = PicturePixels(mark.Get()))
            resources.check = PrepareItemPicture(*pixels, scale);
    }
    // A negative size becomes 0; each buffer gets one byte more than the copied size.
    const size_t size = static_cast<size_t>(std::max(bitsSize, 0));
    item.hoverBits.assign(size + 1, 0);
    item.normalBits.assign(size + 1, 0);
    // The hover image is drawn first, so the surface is left holding the normal image, which is
    // the one shown.
    const struct {
        Property colour;
        std::vector<uint8_t>* bits;
    } images[] = {{Property::MenuColorOver, &item.hoverBits},
                  {Property::MenuColor, &item.normalBits}};
    for (const auto& image : images) {
        const HRESULT hr = RenderItem(index, resources, values.ColourOf(image.colour));
        if (FAILED(hr)) return hr;
        const PixelView view = ViewOf(Window().ItemPixels(index));
        // Copies no more than the surface holds or the buffer was sized for.
        const size_t bytes = std::min(size, static_cast<size_t>(view.width) * view.height * 4);
        std::copy_n(view.data, bytes, image.bits->begin());
    }
    Window().Repaint(Window().ItemHwnd(index));
    return S_OK;
}

HRESULT MenuState::RenderItem(int index, const ItemResources& resources, uint32_t background) {
    MenuWindow& window = Window();
    const MenuItem& item = items.At(index);
    DibSurface& surface = window.ItemPixels(index);
    DibSurface& panel = window.Panel();
    // A TransparenceItem outside a byte's range stops the render before anything is painted.
    const auto weight = ToByte(values.Stored(Property::TransparenceItem));
    if (!weight) return CTL_E_OVERFLOW;
    const Rect rect = ItemRect(index, window.PanelWidth(), values.Stored(Property::ItemHeight));
    const SurfaceScale map = window.ItemScale(index);
    PaintItemBackground(ViewOf(surface), ViewOf(panel), window.ItemScreenRect(index),
                        ResolveColour(background), *weight);

    // The text is measured and drawn in screen pixels with a font made for
    // the scale; its place and the rules around it are worked out in design
    // pixels, with its width rounded up so the rules never cross it.
    const bool title = item.style == kStyleTitle;
    HDC dc = surface.Dc();
    SelectedObject selected(dc, resources.font.Get());
    const TextMetrics text = Measure(dc, item.caption);
    // The screen width becomes design pixels for TitleX and the rules, which work in design
    // pixels.
    const int textWidth = map.Scale().LengthToDesign(text.width);
    const int vbarLeft = values.Stored(Property::VbarLeft);
    // Normal items' text starts at design x 40.
    const int x = title ? TitleX(rect.width, vbarLeft, textWidth) : 40;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ResolveColour(values.ColourOf(title ? Property::MenuTitleFontColor
                                                         : Property::MenuItemFontColor)));
    // x is mapped to screen pixels, while y is already in screen pixels: it comes from the
    // surface's and the text's screen heights.
    TextOutW(dc, map.X(x), TextY(surface.Height(), text.height), item.caption.c_str(),
             static_cast<int>(item.caption.size()));

    Decorations decorations;
    decorations.vbar = values.Stored(Property::Vbar) != 0;
    // The background is passed as stored, so ItemRules compares it with MenuColor's stored value.
    decorations.rules = {item.style,
                         background,
                         values.ColourOf(Property::MenuColor),
                         rect.width,
                         rect.height,
                         vbarLeft,
                         x,
                         textWidth,
                         ResolveColour(values.ColourOf(Property::VbarColor1)),
                         ResolveColour(values.ColourOf(Property::VbarColor2))};
    // These point into resources, which outlives this call.
    decorations.picture = resources.picture ? &*resources.picture : nullptr;
    decorations.check = resources.check ? &*resources.check : nullptr;
    PaintItemDecorations(ViewOf(surface), map, decorations);
    return S_OK;
}

void MenuState::DrawPanelBar() {
    MenuWindow& window = Window();
    const PixelView view = ViewOf(window.Panel());
    const SurfaceScale map = window.PanelScale();
    // The bar is given in the panel's design pixels; DrawScaledLine maps each line to the screen.
    for (const Line& line : PanelBar(values.Stored(Property::VbarLeft), window.PanelHeight(),
                                     ResolveColour(values.ColourOf(Property::VbarColor1)),
                                     ResolveColour(values.ColourOf(Property::VbarColor2))))
        DrawScaledLine(view, map, line.x1, line.y1, line.x2, line.y2, line.colour);
    Window().Repaint(Window().PanelHwnd());
}

void MenuState::SetWindowHeight(int16_t twips) {
    MenuWindow& window = Window();
    // e.g. 1800 twips / 15 gives 120 design pixels. The panel is then resized to the new inner
    // height.
    window.SetInnerSize(window.InnerWidth(), twips / kDesignTwipsPerPixel);
    window.PlacePanel(ResolveColour(values.ColourOf(Property::BackColor)));
}

HRESULT MenuState::ApplyLayout() {
    // barBefore is one past the last item, so the bar is drawn only after every item.
    bareLast_ = items.LastIndex();
    return LayOut(items.LastIndex() + 1);
}

HRESULT MenuState::LayOut(int barBefore) {
    MenuWindow& window = Window();
    const COLORREF back = ResolveColour(values.ColourOf(Property::BackColor));
    // The old panel pixels are cleared before PlacePanel resizes the panel with the same colour.
    Fill(ViewOf(window.Panel()), back);
    window.SetBackground(ResolveColour(values.ColourOf(Property::BorderColor)));
    window.SetInnerSize(values.Stored(Property::Largeur), window.InnerHeight());
    window.PlacePanel(back);
    Window().Repaint(window.PanelHwnd());
    // By this point the panel and width have already changed.
    const auto opacity = ToByte(values.Stored(Property::TransparenceMenu));
    if (!opacity) return CTL_E_OVERFLOW;
    window.SetOpacity(*opacity);
    const int menuCorner = static_cast<int16_t>(values.Stored(Property::RoundMenu));
    window.SetRoundOutline(menuCorner);
    window.RoundPanel(menuCorner);
    // With no items, the window keeps the height it had.
    if (items.LastIndex() < 0) return S_OK;

    const bool vbar = values.Stored(Property::Vbar) != 0;
    for (int i = 0; i <= items.LastIndex(); ++i) {
        // barBefore falls inside the loop only from UseScale, when items were added since the last
        // ApplyLayout: those were drawn with the bar already on the panel.
        if (i == barBefore && vbar) DrawPanelBar();
        const HRESULT hr = PlaceAndRender(i, false);
        if (FAILED(hr)) return hr;
    }
    const auto heightTwips =
        WindowHeightTwips(items.Count(), values.Stored(Property::ItemHeight), kDesignTwipsPerPixel);
    SetWindowHeight(*heightTwips);  // checked for every item above
    // Rounded again after the height change, since a visible window was cut to its outline at the
    // old height.
    window.SetRoundOutline(menuCorner);
    window.RoundPanel(menuCorner);
    // The bar is drawn over the panel once the window has its final height.
    if (vbar) DrawPanelBar();
    return S_OK;
}

void MenuState::UseScale(DisplayScale scale) {
    MenuWindow& window = Window();
    // At the same scale nothing is redrawn.
    if (scale == window.Scale()) return;
    window.SetScale(scale);
    // The items are drawn again as they were last drawn: those of the last
    // ApplyLayout on the bare panel, those added since on the panel with its
    // bar. A layout that fails stops where it failed, as ApplyLayout does.
    LayOut(bareLast_ + 1);
}

HRESULT MenuState::Reset() {
    // Hides the window, parks every item surface and restores the design size and check marks
    // before the items are cleared.
    Window().Recreate();
    items.Reset();
    return ApplyLayout();
}

HRESULT MenuState::Show(long x, long y) {
    // The places below are the screen pixels of the monitors, whatever the
    // host's own awareness.
    PerMonitorDpiScope perMonitor;
    const int tppX = ScreenTwipsPerPixel(LOGPIXELSX);
    const int tppY = ScreenTwipsPerPixel(LOGPIXELSY);
    // Twips to screen pixels, e.g. x = 7200 at 15 twips per pixel gives 480.
    const POINT popup{RoundHalfEven(static_cast<double>(x) / tppX),
                      RoundHalfEven(static_cast<double>(y) / tppY)};
    // Relays the menu out only when the monitor under the popup point has another scale.
    UseScale(tivolane::ui::MonitorScaleAt(popup));
    MenuWindow& window = Window();
    HWND hwnd = window.Hwnd();
    // Applies size and outline changes queued while the window was hidden.
    window.Flush();
    // The close timer counts a left press since its last look as a click
    // outside the menu: one made before the menu showed (the double-click
    // that entered full screen) must not close it at its first tick.
    GetAsyncKeyState(VK_LBUTTON);
    // Shown in place first, so GetWindowRect reports the flushed size.
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // The window size is turned into twips for ShowPlacement. SM_CYSCREEN is the primary screen's
    // height.
    const Placement place =
        ShowPlacement(x, y, (rect.right - rect.left) * tppX, (rect.bottom - rect.top) * tppY,
                      GetSystemMetrics(SM_CYSCREEN) * tppY);
    SetWindowPos(hwnd, nullptr, RoundHalfEven(static_cast<double>(place.left) / tppX),
                 RoundHalfEven(static_cast<double>(place.top) / tppY), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return S_OK;
}

}  // namespace kivmenu
