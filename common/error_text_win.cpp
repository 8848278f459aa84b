#include "common/error_text_win.h"

#include <cwchar>
#include <cwctype>

namespace tivolane {
namespace {

// Longer system texts do not exist; a message that did not fit would fail
// and show as its number.
constexpr DWORD kLongestText = 512;

std::wstring SystemText(DWORD id, DWORD number) {
    wchar_t text[kLongestText];
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, id, 0, text, kLongestText, nullptr);
    while (length > 0 && std::iswspace(text[length - 1])) --length;
    if (length > 0) return std::wstring(text, length);
    wchar_t hex[16];
    std::swprintf(hex, sizeof hex / sizeof hex[0], L"0x%08lX", static_cast<unsigned long>(number));
    return hex;
}

}  // namespace

std::wstring HresultText(HRESULT hr) {
    // The system's table holds Win32 codes under their own number, not
    // under the HRESULT that wraps them.
    const auto number = static_cast<DWORD>(hr);
    return SystemText(HRESULT_FACILITY(hr) == FACILITY_WIN32 ? HRESULT_CODE(hr) : number, number);
}

std::string Win32ErrorText(DWORD code) {
    const std::wstring text = SystemText(code, code);
    char utf8[kLongestText * 3];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace tivolane
