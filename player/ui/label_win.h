// A label on a form: static text in a chosen font and colour on the form's
// background, left, centred or right-aligned, with an optional click handler.
#pragma once

#include <functional>
#include <string>

#include "player/ui/form_win.h"

namespace tivolane::ui {

enum class Align { Left, Centre, Right };

struct LabelDesign {
    int leftTwips = 0;
    int topTwips = 0;
    int widthTwips = 1200;
    int heightTwips = 255;
    std::wstring text;
    std::wstring fontName = L"Arial";
    double fontPoints = 8.25;
    bool bold = false;
    COLORREF colour = 0;
    Align align = Align::Left;
};

class Label : public FormPart {
public:
    // The form must be loaded.
    Label(Form& owner, const LabelDesign& design);
    ~Label() override;
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    void SetText(const std::wstring& text);
    HWND Hwnd() const { return window_.Get(); }
    std::function<void()> onClick;

    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    Form& owner_;
    COLORREF colour_;
    UniqueFont font_;
    UniqueWindow window_;
};

}  // namespace tivolane::ui
