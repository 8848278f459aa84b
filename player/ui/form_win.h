// A top-level window of the player, built from a design (caption, outer size
// in twips, border, taskbar presence, background colour) the way a form
// designer would describe it. Load creates the window hidden and raises
// OnLoad once; Unload raises OnUnload and destroys the window; the object
// itself lives on, so a form can be loaded again. Child controls and timers
// attach themselves to their form and receive the parent-side messages that
// concern them (colours, clicks, ticks).
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/handles_win.h"
#include "common/screen_dpi_win.h"  // the twips of designs in screen pixels

namespace tivolane::ui {

enum class Border { None, Single, Sizable };

struct FormDesign {
    std::wstring caption;
    int widthTwips = 4800;
    int heightTwips = 3600;
    Border border = Border::Sizable;
    bool controlBox = true;
    bool showInTaskbar = true;
    bool centred = false;
    std::optional<COLORREF> background;  // none: the system's face colour
};

// Something inside a form that wants to see the form's messages first.
class FormPart {
  public:
    virtual ~FormPart() = default;
    // true when the message was this part's; *result is then the answer.
    virtual bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
};

class Form {
  public:
    explicit Form(FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void Load();
    void Unload();
    bool IsLoaded() const { return static_cast<bool>(window_); }
    HWND Hwnd() const { return window_.Get(); }

    void Show();            // visible and activated; loads first if needed
    void ShowNoActivate();  // visible, not activated
    void Hide();
    bool IsVisible() const;
    void SetCaption(const std::wstring& caption);
    COLORREF BackgroundColour() const;
    HBRUSH BackgroundBrush() const { return backgroundBrush_.Get(); }

    void Attach(FormPart* part);
    void Detach(FormPart* part);

  protected:
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    // A close request (the close box, WM_CLOSE): unloads unless overridden.
    virtual void OnCloseRequest() { Unload(); }
    // The window went to a monitor of another display scale; `suggested` is
    // the place and size the system suggests (none when it gave none). By
    // default the window keeps the place and size the program gave it: the
    // program places its windows itself (full screen covers a monitor's
    // pixels, a picture keeps its own size) and each draws at the scale it
    // was made for.
    virtual void OnDisplayScaleChanged(DisplayScale, const RECT* /*suggested*/) {}
    // true when handled; *result is then the window procedure's answer.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    const FormDesign& Design() const { return design_; }

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    FormDesign design_;
    UniqueWindow window_;
    UniqueBrush backgroundBrush_;
    std::vector<FormPart*> parts_;
    bool unloading_ = false;
};

}  // namespace tivolane::ui
