// The yardstick for what a resting player costs: a program whose window
// ("BareIdle") has a 25 ms timer that polls the keyboard as a player's tick
// does and a 25 ms timer that scrolls a text over a 330 x 13 strip, drawn
// off-screen and copied to the window in one block, as a player's title does.
// With "--capture", the player's sound capture runs as well, polled by a
// 20 ms timer (bare_capture.h). Nothing else: it runs until it is closed.
#include <windows.h>

#include <cwchar>
#include <initializer_list>
#include <memory>

#include "bare_capture.h"

namespace {

constexpr int kStripWidth = 330;
constexpr int kStripHeight = 13;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT_PTR kScrollTimer = 2;
constexpr UINT_PTR kCaptureTimer = 3;

// The off-screen strip, owned for the window's life.
struct Strip {
    explicit Strip(HWND window) {
        HDC screen = GetDC(window);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, kStripWidth, kStripHeight);
        ReleaseDC(window, screen);
        previous = SelectObject(dc, bitmap);
    }
    ~Strip() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Strip(const Strip&) = delete;
    Strip& operator=(const Strip&) = delete;

    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    int offset = 0;
};

Strip* strip = nullptr;
BareCapture* capture = nullptr;

void DrawStrip(HWND window, Strip& strip) {
    const wchar_t text[] = L"a title that scrolls along the strip, again and again - ";
    RECT all{0, 0, kStripWidth, kStripHeight};
    FillRect(strip.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(strip.dc, TRANSPARENT);
    SetTextColor(strip.dc, RGB(192, 255, 192));
    TextOutW(strip.dc, -strip.offset, 0, text, static_cast<int>(wcslen(text)));
    TextOutW(strip.dc, 400 - strip.offset, 0, text, static_cast<int>(wcslen(text)));
    strip.offset = (strip.offset + 1) % 400;
    HDC target = GetDC(window);
    BitBlt(target, 10, 24, kStripWidth, kStripHeight, strip.dc, 0, 0, SRCCOPY);
    ReleaseDC(window, target);
}

LRESULT CALLBACK IdleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kPollTimer) {
                for (int key : {VK_SPACE, VK_LEFT, VK_RIGHT, VK_SHIFT, VK_CONTROL, VK_F11, int{'Z'}})
                    GetAsyncKeyState(key);
            } else if (wParam == kCaptureTimer) {
                if (capture) capture->Poll();
            } else {
                if (strip) DrawStrip(window, *strip);
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = IdleProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = L"BareIdle";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"BareIdle", L"BareIdle", WS_POPUP, 100, 100, 371, 102,
                                  nullptr, nullptr, instance, nullptr);
    Strip owned(window);
    strip = &owned;
    ShowWindow(window, SW_SHOW);
    SetTimer(window, kPollTimer, 25, nullptr);
    SetTimer(window, kScrollTimer, 25, nullptr);
    const auto ownedCapture =
        std::wcsstr(commandLine, L"--capture") ? std::make_unique<BareCapture>() : nullptr;
    capture = ownedCapture.get();
    if (capture) SetTimer(window, kCaptureTimer, BareCapture::kPollMs, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    strip = nullptr;
    capture = nullptr;
    return 0;
}
