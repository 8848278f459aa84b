/*
 * Converts text between UTF-8, UTF-16 and the system's ANSI code page with the Win32 conversion
 * calls. Each conversion runs in two passes: the first measures the output length, the second
 * writes into a buffer of exactly that size. ToUtf8 goes from ANSI to UTF-16 and then through
 * Narrow. FromUtf8 goes through Widen and refuses any text that would not come back unchanged.
 */
#include "player/ui/text_win.h"

#include <windows.h>

namespace tivolane::ui {

std::wstring Widen(std::string_view utf8) {
    // Empty input returns at once, because a zero input count makes the converter fail instead of
    // reporting length 0.
    if (utf8.empty()) return {};
    // The measuring pass gets a null buffer and size 0, so it returns only the count of UTF-16
    // units needed.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

std::string SystemAnsiCodePage::ToUtf8(std::string_view ansi) {
    if (ansi.empty()) return {};
    const int size = static_cast<int>(ansi.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
    return Narrow(wide);
}

std::optional<std::string> SystemAnsiCodePage::FromUtf8(std::string_view utf8) {
    const std::wstring wide = Widen(utf8);
    // Empty text is representable, so it gives an empty string rather than nullopt.
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                           0, nullptr, &usedDefault);
    // A set usedDefault means some character has no place in the code page and would become the
    // default character. A failed measure gives a length of 0 or less. Either case refuses the
    // text.
    if (length <= 0 || usedDefault) return std::nullopt;
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length,
                        nullptr, nullptr);
    // The way back must give the same characters (a code page without an
    // exact place for one may still answer without using its default).
    if (ToUtf8(bytes) != Narrow(wide)) return std::nullopt;
    return bytes;
}

}  // namespace tivolane::ui
