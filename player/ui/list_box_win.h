// A list box on a form: a child LISTBOX of text items in the order they are
// added (never sorted), with one selected item or none. Bulk fills reserve
// room first and can stop the redrawing until they end. A hidden list box
// keeps its items like a visible one. The user's choices come back through
// onSelectionChange and onDoubleClick with the item's index.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/ui/form_win.h"

namespace tivolane::ui {

struct ListBoxDesign {
    int leftTwips = 0;
    int topTwips = 0;
    int widthTwips = 1200;
    int heightTwips = 1200;
    bool visible = true;
    // The ground and text colours and the font; unset or "": the system's.
    std::optional<COLORREF> background = std::nullopt;
    std::optional<COLORREF> textColour = std::nullopt;
    std::wstring fontName = L"";
    double fontPoints = 8.25;
    // true: the box's height snaps to whole rows; false: it keeps the
    // height it is given and the last row may show in part.
    bool wholeRows = true;
};

class ListBox : public FormPart {
  public:
    // The form must be loaded.
    ListBox(Form& owner, const ListBoxDesign& design);
    ~ListBox() override;
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    int Count() const;
    // Inserts at index; an index of Count() (or beyond) appends.
    void Insert(int index, const std::wstring& text);
    void Add(const std::wstring& text) { Insert(Count(), text); }
    // Removes the item at index; an index outside the list does nothing.
    void Remove(int index);
    void Clear();
    std::wstring Text(int index) const;  // "" outside the list
    // Selects the item at index; -1 (or any index outside the list) selects none.
    void Select(int index);
    int Selected() const;  // -1: none

    // Reserves room for `items` more items of about `bytesPerItem` bytes each.
    void Reserve(int items, int bytesPerItem);
    // Off: changes are not drawn until it is turned on again, which redraws.
    void SetRedraw(bool on);

    HWND Hwnd() const { return window_.Get(); }
    std::function<void(int)> onSelectionChange;
    std::function<void(int)> onDoubleClick;

    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    Form& owner_;
    std::optional<COLORREF> textColour_;
    std::optional<COLORREF> background_;
    UniqueBrush backgroundBrush_;
    UniqueFont font_;
    UniqueWindow window_;
};

}  // namespace tivolane::ui
