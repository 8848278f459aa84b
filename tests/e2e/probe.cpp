// A small Windows console tool the e2e tier runs under Wine to look at and
// poke the player from outside, as another program on the desktop would:
//   probe windows              list top-level windows: hwnd pid visible x y w h class title
//                              iconic
//   probe foreground           the caption of the foreground window
//   probe close <caption>...   post WM_CLOSE to the top-level windows with these
//                              captions, in order and back to back
//   probe close-on-input <caption>
//                              find that window and print "ready", then post it
//                              WM_CLOSE as soon as a line arrives on standard input
//                              (a close at a chosen moment, without a program start
//                              in between)
//   probe activate <caption>   bring that window to the foreground
//   probe handover <file>      write the file's UTF-8 text into the edit window the
//                              running player published, as a later launch does
//   probe handover-ansi <file>  the same through the ANSI form of the message
//   probe post <caption> <message> <wparam> <lparam>
//                              post a message to the top-level window with that caption
//   probe screensaver          "on" or "off": the session's screen saver switch
//   probe cursor               the pointer the foreground window's thread has set
//                              (its handle, shared by a program's windows), then
//                              "shown" or "hidden"
//   probe monitors             the monitors: left top right bottom, one a line
//   probe dialog-texts <caption>
//                              the texts inside the visible dialog boxes (message
//                              boxes) with that caption, one a line
//   probe resources <caption>  what the process owning that top-level window holds:
//                              "handles <n> threads <n> private <bytes> working <bytes>
//                              windows <n> gdi <n> user <n> keys <n>" (keys: the
//                              registry keys among its handles)
//   probe texts <caption>       every child window of the top-level window with that
//                              caption: class, a tab and its text (asked of the window
//                              itself, so edit boxes answer too), one a line
//   probe tips                 the texts of the visible tool tips, one a line
//   probe list-items <caption>  each item of each list box (shown or hidden) of the
//                              top-level window with that caption: the list box's
//                              number among them, a tab and the item, one a line
//   probe drag-source <x> <y> <file>...
//                              show a small window "DragSource" at x, y; a left press
//                              on it drags the files away with OLE drag-and-drop, as
//                              a file window does; prints the outcome and ends
//   probe deaf-window <class>  a hidden window of that class that stays when asked to
//                              close, as a program that hangs; runs until ended
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                        nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

BOOL CALLBACK ListWindow(HWND window, LPARAM) {
    wchar_t title[512] = {};
    wchar_t className[256] = {};
    GetWindowTextW(window, title, 512);
    GetClassNameW(window, className, 256);
    RECT rect{};
    GetWindowRect(window, &rect);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    std::printf("%llu\t%lu\t%d\t%ld\t%ld\t%ld\t%ld\t%s\t%s\t%d\n",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)), pid,
                IsWindowVisible(window) ? 1 : 0, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, Utf8(className).c_str(), Utf8(title).c_str(),
                IsIconic(window) ? 1 : 0);
    return TRUE;
}

int HandOver(const wchar_t* path, bool ansi) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 2;
    std::stringstream content;
    content << file.rdbuf();
    wchar_t value[64] = {};
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Tivolane\\HwndInstance", L"Hwnd", RRF_RT_REG_SZ,
                     nullptr, value, &size) != ERROR_SUCCESS)
        return 3;
    HWND edit = reinterpret_cast<HWND>(static_cast<uintptr_t>(_wcstoui64(value, nullptr, 10)));
    const std::wstring text = Wide(content.str());
    DWORD_PTR result = 0;
    const LRESULT sent =
        ansi ? SendMessageTimeoutA(edit, WM_SETTEXT, 0,
                                   reinterpret_cast<LPARAM>(content.str().c_str()),
                                   SMTO_ABORTIFHUNG, 20000, &result)
             : SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                   SMTO_ABORTIFHUNG, 20000, &result);
    std::printf("sent=%d result=%llu chars=%zu\n", sent ? 1 : 0,
                static_cast<unsigned long long>(result), text.size());
    return sent ? 0 : 4;
}

// The files being dragged, offered as a file list (CF_HDROP) only.
class FileListData final : public IDataObject {
  public:
    explicit FileListData(std::vector<std::wstring> paths) : paths_(std::move(paths)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IDataObject) {
            *object = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }  // lives on the stack

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
        size_t chars = 1;
        for (const auto& path : paths_) chars += path.size() + 1;
        HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
        if (!memory) return E_OUTOFMEMORY;
        auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
        files->pFiles = sizeof(DROPFILES);
        files->fWide = TRUE;
        auto* text = reinterpret_cast<wchar_t*>(files + 1);
        for (const auto& path : paths_) {
            std::copy(path.begin(), path.end(), text);
            text += path.size() + 1;
        }
        GlobalUnlock(memory);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        return format && format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL)
                   ? S_OK
                   : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return SHCreateStdEnumFmtEtc(1, &format, out);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }

  private:
    std::vector<std::wstring> paths_;
    ULONG references_ = 1;
};

// Drops when the left button is released, gives up on Escape.
class DropSource final : public IDropSource {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == IID_IDropSource) {
            *object = static_cast<IDropSource*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        if (escape) return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

std::vector<std::wstring> dragged;

LRESULT CALLBACK DragSourceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        FileListData data(dragged);
        DropSource source;
        DWORD effect = DROPEFFECT_NONE;
        const HRESULT result = DoDragDrop(&data, &source, DROPEFFECT_COPY, &effect);
        std::printf("drag result=0x%08lx effect=%lu\n", static_cast<unsigned long>(result), effect);
        std::fflush(stdout);
        DestroyWindow(window);
        return 0;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

int DragSource(int x, int y) {
    OleInitialize(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DragSourceProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = L"ProbeDragSource";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"DragSource",
                                  WS_POPUP | WS_VISIBLE, x, y, 80, 40, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    if (!window) return 2;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    OleUninitialize();
    return 0;
}

LRESULT CALLBACK DeafWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

int DeafWindow(const wchar_t* className) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DeafWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    if (!CreateWindowExW(0, className, L"Deaf", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         windowClass.hInstance, nullptr))
        return 2;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

std::wstring dialogCaption;

BOOL CALLBACK PrintChildText(HWND child, LPARAM) {
    wchar_t text[1024] = {};
    if (GetWindowTextW(child, text, 1024) > 0) std::printf("%s\n", Utf8(text).c_str());
    return TRUE;
}

BOOL CALLBACK ListDialogTexts(HWND window, LPARAM) {
    wchar_t title[256] = {};
    wchar_t className[64] = {};
    GetWindowTextW(window, title, 256);
    GetClassNameW(window, className, 64);
    if (IsWindowVisible(window) && dialogCaption == title && std::wstring(className) == L"#32770") {
        EnumChildWindows(window, PrintChildText, 0);
    }
    return TRUE;
}

// The process's kernel handles and memory, from the system's process list
// (which reads them where the process's own counters are not kept), its
// windows (the largest part of its USER objects), and its GDI and USER
// object counts where the system keeps them (0 where it does not).
using QuerySystemInformation = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);

struct ProcessEntry {  // the head of SYSTEM_PROCESS_INFORMATION
    ULONG nextOffset;
    ULONG threads;
    LARGE_INTEGER reserved1[3];
    LARGE_INTEGER createTime, userTime, kernelTime;
    USHORT nameLength, nameMaximum;
    PWSTR name;
    LONG basePriority;
    HANDLE processId;
    HANDLE parentId;
    ULONG handleCount;
    ULONG sessionId;
    ULONG_PTR pageDirectoryBase;
    SIZE_T peakVirtualSize, virtualSize;
    ULONG pageFaultCount;
    SIZE_T peakWorkingSetSize, workingSetSize;
    SIZE_T quotaPeakPagedPoolUsage, quotaPagedPoolUsage;
    SIZE_T quotaPeakNonPagedPoolUsage, quotaNonPagedPoolUsage;
    SIZE_T pagefileUsage, peakPagefileUsage;
    SIZE_T privatePageCount;
};

DWORD windowsCounted = 0;
DWORD windowsOf = 0;

BOOL CALLBACK CountChild(HWND, LPARAM) {
    ++windowsCounted;
    return TRUE;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == windowsOf) {
        ++windowsCounted;
        EnumChildWindows(window, CountChild, 0);
    }
    return TRUE;
}

// What the system tells of one of its lists, in a buffer grown until it
// fits (at most 256 MiB); empty when it never does.
std::vector<unsigned char> SystemInformation(QuerySystemInformation query, ULONG kind) {
    std::vector<unsigned char> buffer(1 << 20);
    ULONG needed = 0;
    while (query(kind, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) != 0) {
        if (buffer.size() >= (256u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer;
}

// One entry of the system's handle list, as SystemHandleInformation gives it.
struct HandleEntry {
    ULONG processId;
    UCHAR objectType;
    UCHAR flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};

// How many registry keys the process holds open. The key type's number is
// learnt from a key this probe opens for the purpose.
unsigned long RegistryKeysOf(QuerySystemInformation query, DWORD pid) {
    HKEY own = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &own) != ERROR_SUCCESS) return 0;
    constexpr ULONG kSystemHandleInformation = 16;
    const std::vector<unsigned char> buffer = SystemInformation(query, kSystemHandleInformation);
    if (buffer.empty()) {
        RegCloseKey(own);
        return 0;
    }
    const ULONG count = *reinterpret_cast<const ULONG*>(buffer.data());
    // The entries follow the count at the alignment of their pointer.
    const auto* entries = reinterpret_cast<const HandleEntry*>(buffer.data() + sizeof(PVOID));
    const size_t room = (buffer.size() - sizeof(PVOID)) / sizeof(HandleEntry);
    int keyType = -1;
    for (size_t i = 0; i < count && i < room; ++i) {
        if (entries[i].processId == GetCurrentProcessId() &&
            entries[i].value == static_cast<USHORT>(reinterpret_cast<ULONG_PTR>(own)))
            keyType = entries[i].objectType;
    }
    RegCloseKey(own);
    unsigned long keys = 0;
    for (size_t i = 0; i < count && i < room; ++i)
        keys += entries[i].processId == pid && entries[i].objectType == keyType;
    return keys;
}

int PrintResources(DWORD pid) {
    const auto query = reinterpret_cast<QuerySystemInformation>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation"));
    if (!query) return 3;
    constexpr ULONG kSystemProcessInformation = 5;
    const std::vector<unsigned char> buffer = SystemInformation(query, kSystemProcessInformation);
    if (buffer.empty()) return 3;
    const ProcessEntry* found = nullptr;
    for (size_t offset = 0;;) {
        const auto* entry = reinterpret_cast<const ProcessEntry*>(buffer.data() + offset);
        if (static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(entry->processId)) == pid) found = entry;
        if (found || entry->nextOffset == 0) break;
        offset += entry->nextOffset;
    }
    if (!found) return 2;
    windowsOf = pid;
    windowsCounted = 0;
    EnumWindows(CountWindow, 0);
    DWORD gdi = 0, user = 0;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid)) {
        gdi = GetGuiResources(process, GR_GDIOBJECTS);
        user = GetGuiResources(process, GR_USEROBJECTS);
        CloseHandle(process);
    }
    std::printf(
        "handles %lu threads %lu private %llu working %llu windows %lu gdi %lu user %lu keys %lu\n",
        found->handleCount, found->threads,
        static_cast<unsigned long long>(found->privatePageCount),
        static_cast<unsigned long long>(found->workingSetSize), windowsCounted, gdi, user,
        RegistryKeysOf(query, pid));
    return 0;
}

// The text a window gives when asked (WM_GETTEXT crosses processes).
std::string AskedText(HWND window) {
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    return Utf8(text);
}

BOOL CALLBACK PrintChildClassAndText(HWND child, LPARAM) {
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    std::printf("%s\t%s\n", Utf8(className).c_str(), AskedText(child).c_str());
    return TRUE;
}

// Each item of each list box of a window, shown or hidden, as "n<TAB>item"
// where n counts the list boxes (LB_GETTEXT crosses processes).
BOOL CALLBACK PrintListItems(HWND child, LPARAM boxes) {
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    if (_wcsicmp(className, L"ListBox") != 0) return TRUE;
    const int box = (*reinterpret_cast<int*>(boxes))++;
    const LRESULT count = SendMessageW(child, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(child, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length < 0) continue;
        std::wstring item(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(child, LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(item.data()));
        item.resize(wcslen(item.c_str()));
        std::printf("%d\t%s\n", box, Utf8(item).c_str());
    }
    return TRUE;
}

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info))
        std::printf("%ld %ld %ld %ld\n", info.rcMonitor.left, info.rcMonitor.top,
                    info.rcMonitor.right, info.rcMonitor.bottom);
    return TRUE;
}

BOOL CALLBACK PrintTip(HWND window, LPARAM) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (IsWindowVisible(window) && std::wstring(className) == L"tooltips_class32")
        std::printf("%s\n", AskedText(window).c_str());
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 1;
    const std::wstring command = argv[1];
    if (command == L"windows") {
        EnumWindows(ListWindow, 0);
        return 0;
    }
    if (command == L"foreground") {
        wchar_t title[512] = {};
        GetWindowTextW(GetForegroundWindow(), title, 512);
        std::printf("%s\n", Utf8(title).c_str());
        return 0;
    }
    if (command == L"screensaver") {
        BOOL on = FALSE;
        SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &on, 0);
        std::printf("%s\n", on ? "on" : "off");
        return 0;
    }
    if (command == L"cursor") {
        CURSORINFO info{};
        info.cbSize = sizeof(info);
        if (!GetCursorInfo(&info)) return 2;
        std::printf("%p %s\n", static_cast<void*>(info.hCursor),
                    info.flags & CURSOR_SHOWING ? "shown" : "hidden");
        return 0;
    }
    if (command == L"monitors") {
        EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, 0);
        return 0;
    }
    if (command == L"tips") {
        EnumWindows(PrintTip, 0);
        return 0;
    }
    if (argc < 3) return 1;
    if (command == L"texts") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        EnumChildWindows(window, PrintChildClassAndText, 0);
        return 0;
    }
    if (command == L"list-items") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        int boxes = 0;
        EnumChildWindows(window, PrintListItems, reinterpret_cast<LPARAM>(&boxes));
        return 0;
    }
    if (command == L"dialog-texts") {
        dialogCaption = argv[2];
        EnumWindows(ListDialogTexts, 0);
        return 0;
    }
    if (command == L"close-on-input") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        std::printf("ready\n");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof(line), stdin)) return 3;
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 3;
    }
    if (command == L"close" && argc >= 3) {
        // Every window named, then one close request each, back to back: the
        // first cannot be handled before the last is waiting.
        std::vector<HWND> windows;
        for (int i = 2; i < argc; ++i) {
            windows.push_back(FindWindowW(nullptr, argv[i]));
            if (!windows.back()) return 2;
        }
        for (HWND window : windows) {
            if (!PostMessageW(window, WM_CLOSE, 0, 0)) return 3;
        }
        return 0;
    }
    if (command == L"activate") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        return SetForegroundWindow(window) ? 0 : 3;
    }
    if (command == L"post" && argc >= 6) {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        return PostMessageW(window, static_cast<UINT>(_wtoi(argv[3])), _wtoi(argv[4]),
                            _wtoi(argv[5]))
                   ? 0
                   : 3;
    }
    if (command == L"resources") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        return PrintResources(pid);
    }
    if (command == L"handover") return HandOver(argv[2], false);
    if (command == L"handover-ansi") return HandOver(argv[2], true);
    if (command == L"deaf-window") return DeafWindow(argv[2]);
    if (command == L"drag-source" && argc >= 5) {
        for (int i = 4; i < argc; ++i) dragged.push_back(argv[i]);
        return DragSource(_wtoi(argv[2]), _wtoi(argv[3]));
    }
    return 1;
}
