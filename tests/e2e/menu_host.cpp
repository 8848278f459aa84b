// A host of the menu control for the e2e tier, late-bound like the player:
//   menu_host show [file] [x y]   over a plain background, builds the player's kind of menu
//                                 (title, checked item, item with a picture, separator),
//                                 shows it at (x, y) twips and prints its window and item
//                                 rectangles, its events and its visibility changes
//   menu_host bench [file]        times Reset followed by 25 AddItem calls through IDispatch
//                                 and prints the median of 41 runs
// With "file" the control is loaded from kivmeacx.ocx beside this program without the registry.
#include <windows.h>
#include <olectl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "menu_client.h"

using namespace menuclient;

namespace {

// Fill colour of the full-screen window that RunShow puts behind the menu.
constexpr COLORREF kBackground = RGB(0x80, 0x60, 0x40);

// Cuts the running program's full path just after its last backslash or slash and appends name;
// with no separator, npos + 1 wraps to 0 and only name is returned.
std::wstring BesideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring result(path);
    return result.substr(0, result.find_last_of(L"\\/") + 1) + name;
}

// cySize is an OLE currency value scaled by 10000, so 82500 asks for an 8.25-point Arial; if
// creation fails the returned Ref stays null.
Ref<IFontDisp> MakeFont(bool italic) {
    FONTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.lpstrName = const_cast<LPOLESTR>(L"Arial");
    desc.cySize.int64 = 82500;
    desc.sWeight = FW_NORMAL;
    desc.fItalic = italic;
    Ref<IFontDisp> font;
    OleCreateFontIndirect(&desc, IID_IFontDisp, font.Out());
    return font;
}

// The values the player saves for its instance.
void SetPlayerProperties(IDispatch* menu, std::vector<Ref<IFontDisp>>& fonts) {
    // Each entry is put by name as a VT_I4 property through Put, which looks up its DISPID on
    // every call.
    const struct {
        const wchar_t* name;
        LONG value;
    } values[] = {{L"BorderColor", 0x808080}, {L"ItemBorderColor", 0},
                  {L"ItemHeight", 20},        {L"VbarColor1", 0x202020},
                  {L"VbarColor2", 0x808080},  {L"MenuTitleFontColor", 0xE0E0E0},
                  {L"RoundMenu", 5},          {L"Rounditem", 3},
                  {L"TransparenceMenu", 220}, {L"TransparenceItem", 150}};
    for (const auto& v : values) Put(menu, v.name, Long(v.value));
    // The fonts go into the caller's vector because Object only borrows the pointer; they must
    // outlive their use by the control.
    fonts.push_back(MakeFont(false));
    fonts.push_back(MakeFont(true));
    Put(menu, L"ItemsFont", Object(fonts[0].p));
    Put(menu, L"ItemsTitleFont", Object(fonts[1].p));
    // A 12 x 9 check mark: a light 8 x 5 block at x 2..9, y 2..6 on black.
    Ref<IPictureDisp> check = MakePicture(12, 9, [](int x, int y) {
        return x >= 2 && x < 10 && y >= 2 && y < 7 ? RGB(0xF0, 0xF0, 0xF0) : RGB(0, 0, 0);
    });
    Put(menu, L"CheckPicture", Object(check.p));
}

// The control with the player's property values, or nothing after printing
// why. The fonts it was given are kept alive in fonts.
Ref<IDispatch> CreateLikeThePlayer(const std::vector<std::wstring>& args,
                                   std::vector<Ref<IFontDisp>>& fonts) {
    // "file" anywhere among the arguments, not only first, selects creation from the module beside
    // this program.
    const bool fromFile = std::find(args.begin(), args.end(), L"file") != args.end();
    Ref<IDispatch> menu;
    const HRESULT hr = fromFile ? CreateFromFile(BesideThisProgram(L"kivmeacx.ocx").c_str(), menu)
                                : CreateByProgId(menu);
    if (FAILED(hr)) {
        std::printf("create failed %08lx\n", hr);
        // Returns the still-empty Ref; callers test menu.p and exit with 1.
        return menu;
    }
    SetPlayerProperties(menu.p, fonts);
    return menu;
}

// Prints the window's screen left and top, then its width and height rather than right and bottom.
void PrintRect(const char* what, int index, HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%s %d %ld %ld %ld %ld\n", what, index, r.left, r.top, r.right - r.left,
                r.bottom - r.top);
}

// Only arguments starting with a digit count, and only exactly two are used: "show file 1200 800"
// gives (1200, 800), while "show 1200" or a negative number falls back to (6000, 3000).
int RunShow(const std::vector<std::wstring>& args) {
    std::vector<LONG> point;
    for (const auto& a : args)
        if (!a.empty() && iswdigit(a[0])) point.push_back(_wtol(a.c_str()));
    const LONG x = point.size() == 2 ? point[0] : 6000;
    const LONG y = point.size() == 2 ? point[1] : 3000;

    WNDCLASSW background{};
    background.lpfnWndProc = DefWindowProcW;
    background.hInstance = GetModuleHandleW(nullptr);
    background.hbrBackground = CreateSolidBrush(kBackground);
    background.lpszClassName = L"MenuHostBackground";
    RegisterClassW(&background);
    // A borderless window the size of the primary screen, painted before the menu is created, so
    // the menu's translucency shows over a known colour.
    HWND backWindow = CreateWindowExW(0, background.lpszClassName, L"Menu host", WS_POPUP, 0, 0,
                                      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                      nullptr, nullptr, background.hInstance, nullptr);
    ShowWindow(backWindow, SW_SHOW);
    UpdateWindow(backWindow);

    std::vector<Ref<IFontDisp>> fonts;
    Ref<IDispatch> menu = CreateLikeThePlayer(args, fonts);
    if (!menu.p) return 1;
    HRESULT hr = S_OK;
    // White is the key colour; the black 6 x 6 block at x 2..7, y 5..10 is the hole, beside a
    // green block of the same size at x 9..14.
    Ref<IPictureDisp> picture = MakePicture(16, 16, [](int px, int py) {
        if (py >= 5 && py < 11 && px >= 2 && px < 8) return RGB(0, 0, 0);  // a hole
        if (py >= 5 && py < 11 && px >= 9 && px < 15) return RGB(0, 0xA0, 0);
        return RGB(0xFF, 0xFF, 0xFF);  // the key
    });
    // Items follow the order the file's header lists: style 1 title, a checked item, an item with
    // the picture, an empty-caption style 2 separator, then a last item.
    Call(menu.p, DispId(menu.p, L"Reset"), DISPATCH_METHOD, {});
    AddItem(menu.p, L"Tivolane", 1, false, 0);
    AddItem(menu.p, L"Lecture", 0, true, 12);
    AddItem(menu.p, L"Image", 0, false, 5, picture.p);
    AddItem(menu.p, L"", 2, false, 0);
    AddItem(menu.p, L"Quitter", 0, false, 7);

    // DISPID 1 is printed as MouseClick and every other DISPID as MouseLeave; index is -32768 when
    // the event carries no by-reference short.
    EventSink sink([](DISPID event, short index) {
        std::printf("%s %d\n", event == 1 ? "MouseClick" : "MouseLeave", index);
        std::fflush(stdout);
    });
    // Connected before Show so that events raised while the menu appears are not lost; the sink
    // stays on this stack until Disconnect.
    hr = sink.Connect(menu.p);
    std::printf("connect %08lx\n", hr);
    hr = Show(menu.p, x, y);
    std::printf("show %08lx\n", hr);
    PrintRect("menu", 0, MenuWindow());
    // Items in menu order, top to bottom.
    std::vector<HWND> items = ItemWindows();
    // ItemWindows gives enumeration order and includes hidden surfaces, so sorting by top edge
    // yields menu order top to bottom.
    std::sort(items.begin(), items.end(), [](HWND a, HWND b) {
        RECT ra{}, rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    for (size_t i = 0; i < items.size(); ++i) PrintRect("item", static_cast<int>(i), items[i]);
    // Flushed so a process reading the pipe sees "ready" at once, after all rectangles.
    std::printf("ready\n");
    std::fflush(stdout);

    // visible starts true, so the first line printed is the menu hiding; the loop runs for 60
    // seconds.
    bool visible = true;
    const DWORD end = GetTickCount() + 60000;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const bool now = IsWindowVisible(MenuWindow()) != FALSE;
        if (now != visible) {
            visible = now;
            std::printf("visible %d\n", visible ? 1 : 0);
            std::fflush(stdout);
        }
        // With no handles this waits at most 20 ms, or less when input arrives, which bounds the
        // visibility polling rate.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    sink.Disconnect();
    return 0;
}

// Unlike RunShow there is no background window; only creation and item building are measured.
int RunBench(const std::vector<std::wstring>& args) {
    std::vector<Ref<IFontDisp>> fonts;
    Ref<IDispatch> menu = CreateLikeThePlayer(args, fonts);
    if (!menu.p) return 1;
    HRESULT hr = S_OK;
    Ref<IPictureDisp> picture = MakePicture(16, 16, [](int px, int py) {
        return px > 3 && px < 12 && py > 3 && py < 12 ? RGB(0, 0x80, 0) : RGB(0xFF, 0, 0xFF);
    });
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int run = 0; run < 41; ++run) {
        LARGE_INTEGER start, stop;
        QueryPerformanceCounter(&start);
        // The no-argument call by DISPID that opens each run is timed together with the 25 items.
        Call(menu.p, 0x60030015, DISPATCH_METHOD, {});
        for (short i = 0; i < 25; ++i) {
            // Of i = 0..24, i = 0, 8, 16, 24 get style 1 and i = 4, 12, 20 get style 2; the other
            // 18 use style 0 and carry the picture, and every third item is checked.
            const short style = i % 8 == 0 ? 1 : (i % 8 == 4 ? 2 : 0);
            hr = AddItem(menu.p, L"Proportions d'origine", style, i % 3 == 0, i + 1,
                         style == 0 ? picture.p : nullptr);
            // A single failed AddItem ends the whole benchmark with exit code 1.
            if (FAILED(hr)) {
                std::printf("AddItem failed %08lx\n", hr);
                return 1;
            }
        }
        QueryPerformanceCounter(&stop);
        times.push_back(1000.0 * (stop.QuadPart - start.QuadPart) / frequency.QuadPart);
    }
    // With 41 sorted times, index 20 is the median, the front the minimum and the back the
    // maximum.
    std::sort(times.begin(), times.end());
    std::printf("runs %zu median_ms %.2f min_ms %.2f max_ms %.2f\n", times.size(),
                times[times.size() / 2], times.front(), times.back());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.empty()) return 2;
    OleInitialize(nullptr);
    // An unknown command leaves result at 2, the same code as no arguments.
    int result = 2;
    if (args[0] == L"show") result = RunShow(args);
    if (args[0] == L"bench") result = RunBench(args);
    // Both Run functions release their COM references on return, before OLE is uninitialized here.
    OleUninitialize();
    return result;
}
