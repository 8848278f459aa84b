// MenuState: everything the KIVmenu control keeps, one per thread and shared
// by every instance on that thread: the items, the property values, the two
// fonts, the handle of the command box that receives the menu's reports,
// and the menu window. It carries out AddItem, Reset, Show and ApplyLayout
// and reports an overflow as CTL_E_OVERFLOW with the state changed up to
// that point. Items are drawn at the display scale of the monitor where the
// menu last popped up (at first the system's), and again when Show pops it
// up on a monitor of another scale.
#pragma once

#include <ocidl.h>

#include <memory>
#include <optional>

#include "menucontrol/handles_win.h"
#include "menucontrol/item_image.h"
#include "menucontrol/item_store.h"
#include "menucontrol/menu_window_win.h"
#include "menucontrol/properties.h"

namespace kivmenu {

class MenuState final : public MenuWindowHost {
  public:
    // The state of the calling thread, made on first use.
    static MenuState& OfThisThread(HINSTANCE instance);
    // Ends the calling thread's state (the thread is leaving).
    static void EndThisThread();
    static bool AnyAlive();

    explicit MenuState(HINSTANCE instance);
    ~MenuState() override;

    ItemStore items;
    PropertyValues values;
    ComPtr<IFontDisp> itemsFont;
    ComPtr<IFontDisp> titleFont;
    HWND commandBox = nullptr;
    int32_t bitsSize = 0;

    // Made when missing (Initialize), with the panel placed and the current
    // opacity applied.
    MenuWindow& Window();

    HRESULT AddItem(MenuItem item);
    HRESULT Reset();
    HRESULT Show(long x, long y);
    HRESULT ApplyLayout();
    // Draws the menu at that scale from now on, the items again when it changes.
    void UseScale(DisplayScale scale);

    // The stored font, or a default font object stored first.
    IFontDisp* Font(Property which);

    const MenuItem* ItemAt(int index) const override;
    HWND CommandBox() const override { return commandBox; }

  private:
    // The steps of ApplyLayout, with the side bar drawn on the panel before
    // item `barBefore` is drawn.
    HRESULT LayOut(int barBefore);
    HRESULT PlaceAndRender(int index, bool fromAdd);
    // What both images of an item are drawn with, read once for the two.
    struct ItemResources {
        UniqueFont font;
        std::optional<ItemPicture> picture;
        std::optional<ItemPicture> check;
    };
    HRESULT RenderBoth(int index);
    // Item `index` on the background colour `background` (a stored colour).
    HRESULT RenderItem(int index, const ItemResources& resources, uint32_t background);
    void DrawPanelBar();
    void SetWindowHeight(int16_t twips);

    HINSTANCE instance_;
    std::unique_ptr<MenuWindow> window_;
    // The last item the last ApplyLayout drew; those after it were added since.
    int bareLast_ = -1;
};

}  // namespace kivmenu
