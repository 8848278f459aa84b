// For the wine tests of windows: lets this thread's window messages run for
// a while, or until a condition holds.
#pragma once

#include <windows.h>

namespace tivolane::testing {

// Runs messages until `done()` holds or `milliseconds` have passed; what
// `done()` says at the end.
template <typename Done>
bool PumpUntil(Done done, DWORD milliseconds = 2000) {
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done()) return true;
        Sleep(10);
    } while (GetTickCount() - start < milliseconds);
    return done();
}

inline void Pump(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

}  // namespace tivolane::testing
