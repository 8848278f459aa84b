// A picture box: a child window backed by a 32-bit bitmap that keeps what is
// drawn into it (persistent drawing) and repaints from it. Drawing uses the
// box's user scale, set with SetScale like a designer's coordinate system
// (left, top) - (right, bottom); by default the scale is pixels.
#pragma once

#include "player/ui/form_win.h"

namespace tivolane::ui {

struct PictureBoxDesign {
    int leftTwips = 0;
    int topTwips = 0;
    int widthTwips = 1200;
    int heightTwips = 1200;
    COLORREF background = RGB(255, 255, 255);
};

class PictureBox {
public:
    // The parent form must be loaded.
    PictureBox(Form& parent, const PictureBoxDesign& design);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    void SetScale(double left, double top, double right, double bottom);
    // A filled box from (x1, y1) to (x2, y2) in scale units, clipped to the picture.
    void FillBox(double x1, double y1, double x2, double y2, COLORREF colour);
    void Clear();

    HWND Hwnd() const { return window_.Get(); }
    int WidthPixels() const { return width_; }
    int HeightPixels() const { return height_; }
    // The colour of one pixel of the kept picture (for checks and tools).
    COLORREF PixelAt(int x, int y) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    int ToPixelX(double x) const;
    int ToPixelY(double y) const;

    int width_;
    int height_;
    COLORREF background_;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    uint32_t* bits_ = nullptr;
    UniqueMemoryDC memoryDc_;
    UniqueBitmap bitmap_;
    HGDIOBJ previousBitmap_ = nullptr;
    UniqueWindow window_;
};

}  // namespace tivolane::ui
