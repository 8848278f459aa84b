// Off-screen drawing for owner-drawn displays. A Surface is a DIB surface
// (common/dib_surface_win.h) in the design's pixels: its pixels can be
// written directly as raw blocks (bytes blue, green, red, unused; rows top to
// bottom) and text is printed into it with GDI in the surface's font, with a
// transparent background. A surface has a display scale
// (common/display_scale.h): at 100 % text lands in the pixels and the
// surface shows as it is; at other scales the pixels show scaled
// (common/pixel_scaling.h) and every text printed since the last ClearTexts
// is drawn over them in a font made for the scale, never scaled as a
// picture. The scaled picture is made again only when the pixels or the
// texts changed. A SurfaceWindow is a child window that shows a Surface at
// its scale: every paint, and every Present, copies the whole picture onto
// the window in one BitBlt; its place is given, and pointer positions are
// reported, in design pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/dib_surface_win.h"
#include "common/display_scale.h"
#include "common/handles_win.h"
#include "common/pixel_block.h"

namespace tivolane::ui {

// Registers, once per process, a window class of child windows with the
// arrow cursor and the given procedure.
void RegisterChildWindowClass(const wchar_t* name, WNDPROC procedure);

class Surface {
  public:
    // At least 1 x 1 pixels; starts black, in "Arial" 8.25.
    Surface(int width, int height, DisplayScale scale = {});

    // A new, black picture of the given size (at least 1 x 1), without texts.
    void Resize(int width, int height);
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    DisplayScale Scale() const { return scale_; }
    // Shows the same pixels and texts at another scale (the font is made
    // again for it); the windows showing the surface are to be placed again.
    void SetScale(DisplayScale scale);
    // The size on screen, at the scale.
    int ScreenWidth() const { return scale_.ToScreen(Width()); }
    int ScreenHeight() const { return scale_.ToScreen(Height()); }
    // The see-through colour of a shaped picture: scaled, it never blends
    // into the pixels beside it.
    void SetKeyColour(std::optional<Colour> key) { key_ = key; }
    // The pixels, Width() x Height(), after any pending GDI drawing has
    // landed; null (and the surface 0 x 0) when the bitmap could not be made.
    uint32_t* Bits() { return pixels_.Pixels(); }
    HDC Dc() const { return pixels_.Dc(); }
    // Copies the whole surface as shown at its scale to (0, 0) of `target`.
    void Paint(HDC target) const;

    // Black all over, then the block's pixels from (0, 0), without texts;
    // what lies outside the surface is left out. false when the surface held
    // exactly that already.
    bool ShowBlock(const PixelBlock& block);
    // The font, sized for the scale.
    void SetFont(const std::wstring& name, double points, bool italic = false);
    // In design pixels (at a scale, the printed width rounded up).
    int TextWidth(const std::wstring& text) const;
    // Width and height of the text in the surface's font (0 x 0 for none),
    // in design pixels.
    SIZE TextExtent(const std::wstring& text) const;
    // At (x, y) in design pixels.
    void PrintText(int x, int y, const std::wstring& text, COLORREF colour);
    // Forgets the texts printed so far (at 100 % they are in the pixels and stay).
    void ClearTexts() { texts_.clear(); }

  private:
    struct Text {
        int x = 0;
        int y = 0;
        std::wstring text;
        COLORREF colour = 0;
        friend bool operator==(const Text&, const Text&) = default;
    };
    void Print(HDC dc, int x, int y, const std::wstring& text, COLORREF colour) const;
    void Compose() const;

    DibSurface pixels_;
    DisplayScale scale_;
    std::optional<Colour> key_;
    UniqueFont font_;
    std::wstring fontName_;
    double fontPoints_ = 0;
    bool fontItalic_ = false;
    std::vector<uint32_t> next_;  // what ShowBlock is about to show
    std::vector<Text> texts_;     // printed at a scale, drawn over the scaled pixels
    // At a scale: the picture on screen, and what it was made from.
    mutable DibSurface shown_;
    mutable PixelBlock shownPixels_;
    mutable std::vector<uint32_t> scaledPixels_;
    mutable std::vector<Text> shownTexts_;
};

class SurfaceWindow {
  public:
    // A child of `parent` at (x, y) in design pixels, as large as the
    // surface it shows at its scale. The surface must outlive the window.
    SurfaceWindow(HWND parent, int x, int y, const Surface& surface, bool visible);
    ~SurfaceWindow();
    SurfaceWindow(const SurfaceWindow&) = delete;
    SurfaceWindow& operator=(const SurfaceWindow&) = delete;

    HWND Hwnd() const { return window_.Get(); }
    // Moves the window to (x, y) in design pixels and sizes it to the surface.
    void Place(int x, int y);
    // Copies the whole surface onto the window now, in one block, and shows
    // the window if it was hidden.
    void Present();

    // The pointer shown over the window (the arrow by default).
    void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

    // Pointer events in the surface's design pixels. `button` is 1 for the left button, 2
    // for the right; `buttons` the ones held (1 left, 2 right, 3 both).
    // While a button is held the window keeps the pointer (mouse capture),
    // so moves and the release reach it wherever the pointer goes.
    std::function<void(int buttons, int x, int y)> onMouseMove;
    std::function<void(int button, int x, int y)> onMouseDown;
    std::function<void(int button, int x, int y)> onMouseUp;
    // A left press and release inside the window.
    std::function<void()> onClick;
    // A second left press within the system's double-click time and distance
    // is a double-click, in place of a press and a click (its release is
    // still reported). Unset, a double-click is just one click.
    std::function<void()> onDoubleClick;
    // Set, it is told when the pointer has left the window, wherever it went.
    std::function<void()> onMouseLeave;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void CopyTo(HDC dc) const;
    void ButtonDown(int button, int x, int y);
    void ButtonUp(int button, int x, int y, WPARAM held);
    int ToDesign(int screen) const { return surface_.Scale().ToDesign(screen); }

    const Surface& surface_;
    UniqueWindow window_;
    HCURSOR cursor_ = nullptr;
    bool leftPressed_ = false;
    bool doubleClicked_ = false;
    DWORD lastLeftDownTime_ = 0;
    // Where no press was: the next press cannot be the second of a double-click.
    static constexpr POINT kNoPress{-100000, -100000};
    POINT lastLeftDown_ = kNoPress;
};

// A child window showing a raw picture: a surface and its window together.
struct PictureControl {
    // At (0, 0) of `parent`, 1 x 1 until the surface is resized and placed.
    PictureControl(HWND parent, bool visible, DisplayScale scale = {})
        : surface(1, 1, scale), window(parent, 0, 0, surface, visible) {}
    // The block's pixels from (0, 0) (see Surface::ShowBlock), shown at once;
    // a block the window already shows costs no drawing.
    void Show(const PixelBlock& block) {
        if (surface.ShowBlock(block)) window.Present();
    }
    Surface surface;
    SurfaceWindow window;
};

}  // namespace tivolane::ui
