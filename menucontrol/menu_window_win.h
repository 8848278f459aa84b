// FrmMenu, the popup: a borderless topmost window whose background shows as
// a 1-pixel frame around the panel PictFond, which holds one child surface
// per item (PictItem). It keeps the two check pictures (element 0 the
// built-in mark, element 1 CheckPicture), tracks the pointer over the items
// (hover image, capture, OverItem), reports clicks and leaves through the
// command channel, and hides itself on a left click outside the items
// (Timer1, 100 ms). What it shows is decided by MenuState.
// Sizes and places are given in design pixels (96 dpi) and shown at the
// window's display scale: the window, panel and item surfaces hold screen
// pixels, and the pointer is tested against an item in design pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/dib_surface_win.h"
#include "menucontrol/handles_win.h"
#include "menucontrol/item_store.h"
#include "menucontrol/layout.h"
#include "menucontrol/picture_win.h"

namespace kivmenu {

using tivolane::ui::DibSurface;

// The surface's pixels as bytes, after any pending GDI drawing has landed.
PixelView ViewOf(DibSurface& surface);

// What the window needs from the state that owns it.
class MenuWindowHost {
  public:
    virtual ~MenuWindowHost() = default;
    virtual const MenuItem* ItemAt(int index) const = 0;
    virtual HWND CommandBox() const = 0;
};

class MenuWindow {
  public:
    struct Surface;  // a child window showing a DibSurface

    MenuWindow(HINSTANCE instance, const MenuWindowHost& host, DisplayScale scale);
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    HWND Hwnd() const { return window_.Get(); }
    // The scale the window draws at. A new scale takes effect at the next
    // PlacePanel and PlaceItem; the window's size and outlines follow at once
    // (or at the showing, below).
    DisplayScale Scale() const { return scale_; }
    void SetScale(DisplayScale scale);
    // The window's size (design pixels) and rounded outline (a design corner).
    // While the window is hidden they are kept and applied when it is shown
    // (Flush): resizing and clipping a hidden top-level window costs display
    // round trips for nothing to see.
    int InnerWidth() const { return size_.cx; }
    int InnerHeight() const { return size_.cy; }
    void SetInnerSize(int width, int height);
    void SetRoundOutline(int corner);
    void Flush();
    void SetBackground(COLORREF colour);
    // Layered, black transparent (the key colour) and the rest at the
    // opacity. Failures of the layered-window calls are ignored.
    void SetOpacity(uint8_t opacity);

    // The panel at (1, 1), the window's inner size less 2 each way, keeping
    // its drawing; and its rounded outline. Like the window's own, its place
    // and outline wait for the showing while the window is hidden.
    void PlacePanel(COLORREF background);
    void RoundPanel(int corner);
    DibSurface& Panel();
    HWND PanelHwnd() const;
    // The panel's design size and the mapping of its design pixels.
    int PanelWidth() const { return InnerWidth() - 2; }
    int PanelHeight() const { return InnerHeight() - 2; }
    SurfaceScale PanelScale() const;

    // Item surface i, created when missing.
    Surface& Item(int index);
    DibSurface& ItemPixels(int index);
    HWND ItemHwnd(int index);
    // Item i at `rect`, design pixels of the panel.
    void PlaceItem(int index, const Rect& rect);
    // Where item i's surface lies on the panel's screen pixels, and the
    // mapping of its design pixels, as last placed.
    Rect ItemScreenRect(int index);
    SurfaceScale ItemScale(int index);
    // SetRoundRegion on item i, unless it is clipped that way already.
    void RoundItem(int index, int corner);
    // The surfaces past lastIndex are hidden and kept to serve as later
    // items: making and clipping a child window costs more than drawing an
    // item, and a menu is rebuilt before every showing.
    void ReleaseItemsAfter(int lastIndex);
    void DestroyItems();
    void ShowItem(int index);
    void Repaint(HWND child);

    // Back to the state it was created in: no items, the design-time size,
    // the built-in mark as CheckPicture, hidden.
    void Recreate();

    IPictureDisp* CheckPicture(int element) const { return check_[element].Get(); }
    // Element 1 takes the picture, or element 0's mark when it has no image.
    void SetCheckPicture(ComPtr<IPictureDisp> picture);

    void Hide();
    bool OverItem() const { return overItem_; }

    static LRESULT CALLBACK FrameProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK SurfaceProc(HWND, UINT, WPARAM, LPARAM);

  private:
    void OnItemMouseMove(Surface& surface);
    void OnItemButtonUp(Surface& surface);
    void ShowItemImage(Surface& surface, bool hover);
    void SendCommand(const char* command, int16_t retour) const;
    std::unique_ptr<Surface> MakeSurface(HWND parent, int index);
    void MovePanel();

    bool PointerOn(const Surface& surface) const;

    HINSTANCE instance_;
    const MenuWindowHost& host_;
    DisplayScale scale_;
    SIZE size_{};  // design pixels
    COLORREF background_ = 0;
    UniqueWindow window_;
    std::unique_ptr<Surface> panel_;
    std::vector<std::unique_ptr<Surface>> items_;
    std::vector<std::unique_ptr<Surface>> spare_;  // hidden, for later items
    ComPtr<IPictureDisp> check_[2];
    bool overItem_ = false;
    bool sizePending_ = false;
    std::optional<int> pendingCorner_;
    bool panelMovePending_ = false;
    std::optional<int> pendingPanelCorner_;
};

// SetRoundRegion: clips the window to a rounded rectangle of its inner size.
void SetRoundRegion(HWND window, int corner);

}  // namespace kivmenu
