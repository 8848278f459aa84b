// Off-screen drawing for owner-drawn displays. A Surface is a DIB surface
// (common/dib_surface_win.h): its pixels can be written directly as raw
// blocks (bytes blue, green, red, unused; rows top to bottom) and text is
// printed into it with GDI in the surface's font, with a transparent
// background. A SurfaceWindow is a child window that shows a Surface: every
// paint, and every Present, copies the whole surface onto the window in one
// BitBlt.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/dib_surface_win.h"
#include "common/handles_win.h"
#include "common/pixel_block.h"

namespace tivolane::ui {

// Registers, once per process, a window class of child windows with the
// arrow cursor and the given procedure.
void RegisterChildWindowClass(const wchar_t* name, WNDPROC procedure);

class Surface {
  public:
    // At least 1 x 1 pixels; starts black, in "Arial" 8.25.
    Surface(int width, int height);

    // A new, black picture of the given size (at least 1 x 1).
    void Resize(int width, int height);
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    // The pixels, Width() x Height(), after any pending GDI drawing has
    // landed; null (and the surface 0 x 0) when the bitmap could not be made.
    uint32_t* Bits() { return pixels_.Pixels(); }
    HDC Dc() const { return pixels_.Dc(); }
    // Copies the whole surface to (0, 0) of `target`.
    void Paint(HDC target) const { pixels_.Paint(target); }

    // Black all over, then the block's pixels from (0, 0); what lies outside
    // the surface is left out. false when the surface held exactly that already.
    bool ShowBlock(const PixelBlock& block);
    void SetFont(const std::wstring& name, double points, bool italic = false);
    int TextWidth(const std::wstring& text) const;
    // Width and height of the text in the surface's font (0 x 0 for none).
    SIZE TextExtent(const std::wstring& text) const;
    void PrintText(int x, int y, const std::wstring& text, COLORREF colour);

  private:
    DibSurface pixels_;
    UniqueFont font_;
    std::vector<uint32_t> next_;  // what ShowBlock is about to show
};

class SurfaceWindow {
  public:
    // A child of `parent` at (x, y), as large as the surface it shows. The
    // surface must outlive the window.
    SurfaceWindow(HWND parent, int x, int y, const Surface& surface, bool visible);
    ~SurfaceWindow();
    SurfaceWindow(const SurfaceWindow&) = delete;
    SurfaceWindow& operator=(const SurfaceWindow&) = delete;

    HWND Hwnd() const { return window_.Get(); }
    // Moves the window to (x, y) and sizes it to the surface.
    void Place(int x, int y);
    // Copies the whole surface onto the window now, in one block, and shows
    // the window if it was hidden.
    void Present();

    // The pointer shown over the window (the arrow by default).
    void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

    // Pointer events in client pixels. `button` is 1 for the left button, 2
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
    PictureControl(HWND parent, bool visible)
        : surface(1, 1), window(parent, 0, 0, surface, visible) {}
    // The block's pixels from (0, 0) (see Surface::ShowBlock), shown at once;
    // a block the window already shows costs no drawing.
    void Show(const PixelBlock& block) {
        if (surface.ShowBlock(block)) window.Present();
    }
    Surface surface;
    SurfaceWindow window;
};

}  // namespace tivolane::ui
