// The keyboard and mouse buttons as the system's asynchronous key state:
// a key counts as pressed when it is down now or was pressed since the
// previous query (under Wine only while a window of the program has the
// input focus).
#pragma once

#include <windows.h>

#include "player/core/ports.h"

namespace tivolane::ui {

class AsyncKeyState final : public KeyState {
  public:
    bool KeyPressed(int virtualKey) override {
        if (virtualKey <= 0 || virtualKey > 255) return false;
        return (GetAsyncKeyState(virtualKey) & 0x8001) != 0;
    }
};

}  // namespace tivolane::ui
