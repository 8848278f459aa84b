/*
 * Wraps a Win32 LISTBOX child of a form. Every query and command goes through Send, which answers
 * LB_ERR when the window was never created, so a failed box gives 0 from Count, -1 from Selected
 * and an empty string from Text. OnParentMessage answers only the colour and command notifications
 * that carry this box's handle: it paints with the design colours and turns selection changes and
 * double-clicks into the two callbacks.
 */
#include "player/ui/list_box_win.h"

#include "player/ui/font_win.h"

namespace tivolane::ui {

ListBox::ListBox(Form& owner, const ListBoxDesign& design)
    : owner_(owner), textColour_(design.textColour), background_(design.background) {
    // The brush is made only when a background is set; without one, the system window brush is
    // handed back at paint time.
    if (background_) backgroundBrush_.Reset(CreateSolidBrush(*background_));
    // An empty name keeps the stock GUI font, which is chosen below.
    if (!design.fontName.empty()) {
        font_ = CreatePointFont(design.fontName, design.fontPoints, false, ANTIALIASED_QUALITY);
    }
    // LBS_NOTIFY makes the box send the LBN_SELCHANGE and LBN_DBLCLK notifications that
    // OnParentMessage reacts to. There is no LBS_SORT, so items stay where Insert puts them.
    DWORD style = WS_CHILD | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS;
    if (design.visible) style |= WS_VISIBLE;
    if (!design.wholeRows) style |= LBS_NOINTEGRALHEIGHT;
    window_.Reset(CreateWindowExW(0, L"LISTBOX", L"", style, TwipsToPixelsX(design.leftTwips),
                                  TwipsToPixelsY(design.topTwips),
                                  TwipsToPixelsX(design.widthTwips),
                                  TwipsToPixelsY(design.heightTwips), owner.Hwnd(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (window_) {
        HGDIOBJ font = font_ ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT);
        // An lParam of 0 sets the font without an immediate redraw.
        SendMessageW(window_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
    owner_.Attach(this);
}

ListBox::~ListBox() {
    owner_.Detach(this);
    // The window must go before the font and brush it uses.
    window_.Reset();
}

LRESULT ListBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return window_ ? SendMessageW(window_.Get(), message, wParam, lParam) : LB_ERR;
}

int ListBox::Count() const {
    const LRESULT count = Send(LB_GETCOUNT);
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

void ListBox::Insert(int index, const std::wstring& text) {
    // LB_INSERTSTRING takes -1 for the end.
    const int at = index < 0 || index >= Count() ? -1 : index;
    Send(LB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.c_str()));
}

void ListBox::Remove(int index) {
    if (index >= 0 && index < Count()) Send(LB_DELETESTRING, static_cast<WPARAM>(index));
}

void ListBox::Clear() { Send(LB_RESETCONTENT); }

std::wstring ListBox::Text(int index) const {
    // LB_GETTEXTLEN counts characters without the terminator, so one more is allocated for
    // LB_GETTEXT to write it; the copied count then trims the string, e.g. "Jazz" gives length 4,
    // a buffer of 5 and a result of 4 characters.
    const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length == LB_ERR) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied =
        Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == LB_ERR ? 0 : static_cast<size_t>(copied));
    return text;
}

void ListBox::Select(int index) {
    // -1 clears the selection; so does an index past the end.
    Send(LB_SETCURSEL, static_cast<WPARAM>(index >= 0 && index < Count() ? index : -1));
}

int ListBox::Selected() const {
    const LRESULT selected = Send(LB_GETCURSEL);
    return selected == LB_ERR ? -1 : static_cast<int>(selected);
}

// Nothing is sent for zero or fewer items. The byte total is worked out in LPARAM width, e.g. 1000
// items of 40 bytes reserve 40000 bytes.
void ListBox::Reserve(int items, int bytesPerItem) {
    if (items > 0) {
        Send(LB_INITSTORAGE, static_cast<WPARAM>(items),
             static_cast<LPARAM>(items) * static_cast<LPARAM>(bytesPerItem));
    }
}

void ListBox::SetRedraw(bool on) {
    Send(WM_SETREDRAW, on ? TRUE : FALSE);
    // The rectangle is erased as well as repainted, so rows removed while redraw was off do not
    // stay on screen.
    if (on && window_) InvalidateRect(window_.Get(), nullptr, TRUE);
}

bool ListBox::OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Both kinds of notification carry the sending control's handle in lParam; anything from
    // another control is left for others.
    if (!window_ || reinterpret_cast<HWND>(lParam) != window_.Get()) return false;
    if (message == WM_CTLCOLORLISTBOX) {
        // With neither colour set, the message is declined and the default colouring applies.
        if (!textColour_ && !background_) return false;
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (textColour_) SetTextColor(dc, *textColour_);
        if (background_) SetBkColor(dc, *background_);
        *result = reinterpret_cast<LRESULT>(backgroundBrush_ ? backgroundBrush_.Get()
                                                             : GetSysColorBrush(COLOR_WINDOW));
        return true;
    }
    if (message != WM_COMMAND) return false;
    *result = 0;
    // The selection is read once before either callback, so both see it as it was at the
    // notification. Every command from this box counts as handled, even a notification code with
    // no callback.
    const int selected = Selected();
    if (HIWORD(wParam) == LBN_SELCHANGE && onSelectionChange) onSelectionChange(selected);
    if (HIWORD(wParam) == LBN_DBLCLK && onDoubleClick) onDoubleClick(selected);
    return true;
}

}  // namespace tivolane::ui
