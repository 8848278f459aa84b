// The mouse pointer as the system reports it, and the screen's twips per
// pixel.
#pragma once

#include <windows.h>

#include "common/screen_dpi_win.h"
#include "player/core/ports.h"

namespace tivolane::ui {

class SystemPointer final : public Pointer {
  public:
    ScreenPoint Position() override {
        POINT point{};
        GetCursorPos(&point);
        return {point.x, point.y};
    }
    int TwipsPerPixelX() override { return ScreenTwipsPerPixel(LOGPIXELSX); }
    int TwipsPerPixelY() override { return ScreenTwipsPerPixel(LOGPIXELSY); }
};

}  // namespace tivolane::ui
