// The yardstick for playback cost: a program that only renders one file with
// DirectShow, runs it to its end and exits. With "--window", the picture is
// drawn into a plain window of the picture's size (the message loop runs
// until the end), as a player's video window would show it. With
// "--capture", the player's sound capture runs meanwhile (bare_capture.h);
// with "--displays", so do the least its live displays must draw
// (bare_displays.h).
// With "--repeat N", it does so N times, each with a graph of its own that
// is released before the next, as a player does for each entry, and writes
// "round <n>" after each (the yardstick for what a process keeps per graph).
#include <windows.h>
#include <dshow.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>

#include "bare_capture.h"
#include "bare_displays.h"

namespace {

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// Until the graph ends: window messages and the graph's events are read as
// they come, and the capture (if any) is polled every 20 ms.
void WaitForEnd(IMediaEvent* events, BareCapture* capture) {
    OAEVENT handle = 0;
    events->GetEventHandle(&handle);
    HANDLE ready = reinterpret_cast<HANDLE>(handle);
    const UINT_PTR poll = capture ? SetTimer(nullptr, 0, BareCapture::kPollMs, nullptr) : 0;
    for (bool ended = false; !ended;) {
        MsgWaitForMultipleObjects(1, &ready, FALSE, INFINITE, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_TIMER && message.hwnd == nullptr && capture) capture->Poll();
            DispatchMessageW(&message);
        }
        long code = 0;
        LONG_PTR first = 0, second = 0;
        while (events->GetEvent(&code, &first, &second, 0) == S_OK) {
            ended = ended || code == EC_COMPLETE || code == EC_ERRORABORT || code == EC_USERABORT;
            events->FreeEventParams(code, first, second);
        }
    }
    if (poll) KillTimer(nullptr, poll);
}

// The picture in a plain window.
void PlayInWindow(IGraphBuilder* graph, IMediaControl* control, IMediaEvent* events,
                  BareCapture* capture) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BarePlayerWindow";
    RegisterClassW(&windowClass);
    long width = 320, height = 240;
    IBasicVideo* basic = nullptr;
    if (SUCCEEDED(graph->QueryInterface(IID_IBasicVideo, reinterpret_cast<void**>(&basic)))) {
        basic->GetVideoSize(&width, &height);
        basic->Release();
    }
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"bare", WS_POPUP | WS_VISIBLE, 0, 0, width,
                        height, nullptr, nullptr, windowClass.hInstance, nullptr);
    IVideoWindow* video = nullptr;
    if (SUCCEEDED(graph->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&video)))) {
        video->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
        video->put_Owner(reinterpret_cast<OAHWND>(window));
        video->SetWindowPosition(0, 0, width, height);
    }
    control->Run();
    WaitForEnd(events, capture);
    control->Stop();
    if (video) {
        video->put_Visible(OAFALSE);
        video->put_Owner(0);
        video->Release();
    }
    DestroyWindow(window);
}

// One round: a graph for the file, run to its end and released; 0 when it
// played, 2 or 3 when the graph could not be made or built.
int PlayOnce(const wchar_t* file, bool inWindow, bool capturing, bool displaying) {
    IGraphBuilder* graph = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(&graph)))) {
        return 2;
    }
    IMediaControl* control = nullptr;
    IMediaEvent* events = nullptr;
    graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control));
    graph->QueryInterface(IID_IMediaEvent, reinterpret_cast<void**>(&events));
    int result = 3;
    if (inWindow) {
        IBaseFilter* renderer = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IBaseFilter, reinterpret_cast<void**>(&renderer)))) {
            graph->AddFilter(renderer, L"Video Renderer");
            renderer->Release();
        }
    }
    if (SUCCEEDED(graph->RenderFile(file, nullptr))) {
        const auto capture = capturing ? std::make_unique<BareCapture>() : nullptr;
        const auto displays = displaying ? std::make_unique<BareDisplays>() : nullptr;
        if (inWindow) {
            PlayInWindow(graph, control, events, capture.get());
        } else {
            control->Run();
            WaitForEnd(events, capture.get());
        }
        result = 0;
    }
    events->Release();
    control->Release();
    graph->Release();
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 1;
    bool inWindow = false;
    bool capturing = false;
    bool displaying = false;
    int rounds = 1;
    for (int i = 2; i < argc; ++i) {
        inWindow = inWindow || std::wcscmp(argv[i], L"--window") == 0;
        capturing = capturing || std::wcscmp(argv[i], L"--capture") == 0;
        displaying = displaying || std::wcscmp(argv[i], L"--displays") == 0;
        if (std::wcscmp(argv[i], L"--repeat") == 0 && i + 1 < argc)
            rounds = std::max(1, _wtoi(argv[i + 1]));
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 0;
    for (int round = 1; round <= rounds && result == 0; ++round) {
        result = PlayOnce(argv[1], inWindow, capturing, displaying);
        if (rounds > 1) {
            std::printf("round %d\n", round);
            std::fflush(stdout);
        }
    }
    CoUninitialize();
    return result;
}
