// The least a player's live displays cost, for the bare yardstick programs
// ("--displays"): a shown window of the main window's size with three child
// windows, redrawn by three timers at the player's rates: every 25 ms a
// position text printed into a picture and copied to its window, every
// 20 ms a sound curve drawn and copied, every 50 ms a title strip moved and
// copied. Nothing else is computed: the cost is the platform's for the
// timers, the text and the copies, the floor under any player that shows
// these displays.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>

class BareDisplays {
  public:
    BareDisplays() {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &BareDisplays::WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = L"BareDisplays";
        RegisterClassW(&windowClass);
        window_ =
            CreateWindowExW(0, windowClass.lpszClassName, L"BareDisplays", WS_POPUP | WS_VISIBLE,
                            100, 100, 371, 102, nullptr, nullptr, instance, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        for (int i = 0; i < kDisplays; ++i) {
            children_[i] =
                CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10 + 120 * i, 10, kWidth,
                                kHeight, window_, nullptr, instance, nullptr);
        }
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        picture_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                                    nullptr, 0);
        SelectObject(dc_, picture_);
        font_ = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, ANTIALIASED_QUALITY, 0,
                            L"Arial");
        SelectObject(dc_, font_);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(255, 255, 255));
        for (int i = 0; i < kDisplays; ++i) SetTimer(window_, i + 1, kIntervalsMs[i], nullptr);
    }
    ~BareDisplays() {
        DestroyWindow(window_);
        DeleteDC(dc_);
        DeleteObject(picture_);
        DeleteObject(font_);
    }
    BareDisplays(const BareDisplays&) = delete;
    BareDisplays& operator=(const BareDisplays&) = delete;

  private:
    static constexpr int kDisplays = 3;
    static constexpr int kWidth = 110;
    static constexpr int kHeight = 40;
    static constexpr UINT kIntervalsMs[kDisplays] = {25, 20, 50};

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<BareDisplays*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_TIMER && self && wParam >= 1 && wParam <= kDisplays) {
            self->Draw(static_cast<int>(wParam) - 1);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void Draw(int display) {
        ++ticks_;
        uint32_t* end = bits_ + kWidth * kHeight;
        if (display == 0) {
            wchar_t text[32];
            std::swprintf(text, 32, L"~0h00m%02ds %03d~", ticks_ / 40 % 60, ticks_ * 25 % 1000);
            std::fill(bits_, end, 0x202020u);
            TextOutW(dc_, 0, 0, text, static_cast<int>(std::wcslen(text)));
        } else if (display == 1) {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    bits_[y * kWidth + x] = (x * 7 + ticks_) % kHeight > y ? 0x00FF00u : 0u;
        } else {
            for (int i = 0; i < kWidth * kHeight; ++i)
                bits_[i] = (i + ticks_) % kWidth < kWidth / 2 ? 0x404040u : 0x808080u;
        }
        GdiFlush();
        HDC target = GetDC(children_[display]);
        BitBlt(target, 0, 0, kWidth, kHeight, dc_, 0, 0, SRCCOPY);
        ReleaseDC(children_[display], target);
    }

    HWND window_ = nullptr;
    HWND children_[kDisplays] = {};
    HDC dc_ = nullptr;
    HBITMAP picture_ = nullptr;
    uint32_t* bits_ = nullptr;
    HFONT font_ = nullptr;
    int ticks_ = 0;
};
