// A small Windows console tool the e2e tier runs under Wine to look at and
// poke the player from outside, as another program on the desktop would:
//   probe windows              list top-level windows: hwnd pid visible x y w h class title
//   probe foreground           the caption of the foreground window
//   probe close <caption>      post WM_CLOSE to the top-level window with that caption
//   probe activate <caption>   bring that window to the foreground
//   probe handover <file>      write the file's UTF-8 text into the edit window the
//                              running player published, as a later launch does
//   probe handover-ansi <file>  the same through the ANSI form of the message
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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
    std::printf("%llu\t%lu\t%d\t%ld\t%ld\t%ld\t%ld\t%s\t%s\n",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)), pid,
                IsWindowVisible(window) ? 1 : 0, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, Utf8(className).c_str(), Utf8(title).c_str());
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
        ansi ? SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(content.str().c_str()),
                                   SMTO_ABORTIFHUNG, 20000, &result)
             : SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                   SMTO_ABORTIFHUNG, 20000, &result);
    std::printf("sent=%d result=%llu chars=%zu\n", sent ? 1 : 0,
                static_cast<unsigned long long>(result), text.size());
    return sent ? 0 : 4;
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
    if (argc < 3) return 1;
    if (command == L"close" || command == L"activate") {
        HWND window = FindWindowW(nullptr, argv[2]);
        if (!window) return 2;
        if (command == L"close") return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 3;
        return SetForegroundWindow(window) ? 0 : 3;
    }
    if (command == L"handover") return HandOver(argv[2], false);
    if (command == L"handover-ansi") return HandOver(argv[2], true);
    return 1;
}
