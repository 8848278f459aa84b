/*
 * Creates and destroys a form's top-level window and routes its messages. WindowProc finds the
 * Form for the handle and guards Dispatch, which offers each message to the attached parts, then
 * to OnMessage, then to the form's own close, erase and scale handling, and last to the system.
 * The handle is dropped at WM_NCDESTROY, so IsLoaded turns false whether Unload or the system
 * destroyed the window.
 */
#include "player/ui/form_win.h"

#include <algorithm>

#include "player/ui/guard_win.h"

namespace tivolane::ui {
namespace {

constexpr wchar_t kFormClass[] = L"TivolaneForm";

void RegisterFormClass(WNDPROC procedure) {
    // The class is registered once per process, with the procedure of the first call; a failed
    // registration is not retried, so every later window creation fails and Load leaves the form
    // unloaded.
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"APPICON");
        windowClass.lpszClassName = kFormClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

Form::Form(FormDesign design) : design_(std::move(design)) {}

// Destroying the window first keeps the background brush, which is destroyed before window_ as a
// member, alive for the messages that the destruction sends.
Form::~Form() { window_.Reset(); }

COLORREF Form::BackgroundColour() const {
    return design_.background.value_or(GetSysColor(COLOR_BTNFACE));
}

void Form::Load() {
    // A second Load does nothing, so OnLoad runs once per window.
    if (IsLoaded()) return;
    RegisterFormClass(&Form::WindowProc);
    DWORD style = WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    switch (design_.border) {
        case Border::None:
            style |= WS_POPUP;
            break;
        case Border::Single:
            // A fixed single border without caption and control box has no title bar.
            style |= design_.caption.empty() && !design_.controlBox ? WS_POPUP | WS_BORDER
                                                                    : WS_OVERLAPPED | WS_CAPTION;
            break;
        case Border::Sizable:
            style |= WS_OVERLAPPEDWINDOW;
            break;
    }
    // The system menu also gives the close box; a form without a control box has neither.
    if (design_.controlBox && design_.border != Border::None) style |= WS_SYSMENU;
    if (design_.border == Border::Single && design_.controlBox) style |= WS_MINIMIZEBOX;
    // WS_EX_TOOLWINDOW keeps the window off the taskbar.
    if (!design_.showInTaskbar) exStyle |= WS_EX_TOOLWINDOW;
    const int width = TwipsToPixelsX(design_.widthTwips);
    const int height = TwipsToPixelsY(design_.heightTwips);
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    if (design_.centred) {
        // A 1024-pixel-wide screen and a 320-pixel-wide form give x = (1024 - 320) / 2 = 352.
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    // Each load remakes the brush from the design's colour; both the background erasing and the
    // labels paint with it.
    backgroundBrush_.Reset(CreateSolidBrush(BackgroundColour()));
    HWND window = CreateWindowExW(exStyle, kFormClass, design_.caption.c_str(), style, x, y, width,
                                  height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // A failed creation leaves the form unloaded and OnLoad is never raised.
    if (!window) return;
    window_.Reset(window);
    OnLoad();
}

void Form::Unload() {
    // unloading_ stops a second Unload that is reached from OnUnload or from the messages of the
    // destruction.
    if (!IsLoaded() || unloading_) return;
    unloading_ = true;
    OnUnload();
    window_.Reset();
    unloading_ = false;
}

void Form::Show() {
    Load();
    if (IsLoaded()) ShowWindow(Hwnd(), SW_SHOW);
}

void Form::ShowNoActivate() {
    Load();
    if (IsLoaded()) ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
}

void Form::Hide() {
    if (IsLoaded()) ShowWindow(Hwnd(), SW_HIDE);
}

bool Form::IsVisible() const { return IsLoaded() && IsWindowVisible(Hwnd()); }

void Form::SetCaption(const std::wstring& caption) {
    design_.caption = caption;
    if (IsLoaded()) SetWindowTextW(Hwnd(), caption.c_str());
}

void Form::Attach(FormPart* part) { parts_.push_back(part); }

void Form::Detach(FormPart* part) { std::erase(parts_, part); }

bool Form::OnMessage(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = WindowObject<Form>(window, message, lParam);
    if (!form || form->window_.Get() != window) {
        // Messages sent while CreateWindowEx runs, before the owner holds the handle.
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return Guarded(
        "Form::WindowProc", [&] { return form->Dispatch(message, wParam, lParam); },
        [&] {
            // A part or handler failed before the destruction reached Dispatch's
            // end: the handle must still be forgotten.
            if (message == WM_NCDESTROY) form->window_.Release();
            return FailedMessageAnswer(window, message, wParam, lParam);
        });
}

LRESULT Form::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = Hwnd();
    LRESULT result = 0;
    // A part may detach itself while handling; walk a copy.
    const std::vector<FormPart*> parts = parts_;
    for (FormPart* part : parts) {
        // The first part that claims a message answers it; OnMessage, the form's own handling and
        // the system then never see it.
        if (part->OnParentMessage(message, wParam, lParam, &result)) return result;
    }
    if (OnMessage(message, wParam, lParam, &result)) return result;
    switch (message) {
        case WM_CLOSE:
            // WM_CLOSE never reaches DefWindowProcW, which would destroy the window;
            // OnCloseRequest decides instead.
            OnCloseRequest();
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(window, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush_.Get());
            return 1;
        }
        case WM_DPICHANGED:
            // The low word of wParam is the new horizontal DPI.
            OnDisplayScaleChanged(DisplayScale::ForDpi(LOWORD(wParam)),
                                  reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_NCDESTROY:
            // The window is gone (destroyed by the system or by Unload).
            window_.Release();
            // break rather than return, so that DefWindowProcW still sees WM_NCDESTROY.
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tivolane::ui
