/*
 * A static text control on a form that draws its own text colour over the form's background brush
 * and reports clicks through onClick. It attaches to its form to answer the form's
 * WM_CTLCOLORSTATIC and WM_COMMAND for its window, and it detaches again when destroyed.
 */
#include "player/ui/label_win.h"

#include "player/ui/font_win.h"

namespace tivolane::ui {

Label::Label(Form& owner, const LabelDesign& design)
    : owner_(owner),
      colour_(design.colour),
      font_(CreatePointFont(design.fontName, design.fontPoints, design.bold, ANTIALIASED_QUALITY)) {
    // SS_NOTIFY makes the control send STN_CLICKED, and SS_NOPREFIX shows ampersands as they are
    // written.
    DWORD style = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX;
    style |= design.align == Align::Right ? SS_RIGHT
             : design.align == Align::Centre ? SS_CENTER
                                             : SS_LEFT;
    // The owner's handle is the parent, so the form must be loaded before a label is made.
    window_.Reset(CreateWindowExW(0, L"STATIC", design.text.c_str(), style,
                                  TwipsToPixelsX(design.leftTwips), TwipsToPixelsY(design.topTwips),
                                  TwipsToPixelsX(design.widthTwips),
                                  TwipsToPixelsY(design.heightTwips), owner.Hwnd(), nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    // The control does not own the font, so font_ must outlive the window.
    if (window_) SendMessageW(window_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), 0);
    owner_.Attach(this);
}

Label::~Label() {
    owner_.Detach(this);
    // The window must go before the font it uses.
    window_.Reset();
}

void Label::SetText(const std::wstring& text) { SetWindowTextW(window_.Get(), text.c_str()); }

bool Label::OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Both messages carry the control's handle in lParam; messages for other controls are left to
    // other parts.
    if (!window_ || reinterpret_cast<HWND>(lParam) != window_.Get()) return false;
    if (message == WM_CTLCOLORSTATIC) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, colour_);
        // Transparent text over the form's brush gives the label the form's background colour.
        SetBkMode(dc, TRANSPARENT);
        *result = reinterpret_cast<LRESULT>(owner_.BackgroundBrush());
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
        *result = 0;
        if (onClick) onClick();
        return true;
    }
    return false;
}

}  // namespace tivolane::ui
