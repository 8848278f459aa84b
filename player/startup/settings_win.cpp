/*
 * Implements the three settings ports over Win32: values live as REG_SZ strings under
 * HKEY_CURRENT_USER\Software\<app>\<section>, the documents folder comes from the shell, and times
 * follow the user locale's format. Text crosses this layer as narrow strings, widened on the way
 * in and narrowed on the way out.
 */
#include "player/startup/settings_win.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "common/handles_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

using ui::Narrow;
using ui::Widen;

// Longer values are not ours: nothing the player writes comes near this.
constexpr DWORD kMaxValueBytes = 64 * 1024;

// For example app "Tivolane" and section "general" give Software\Tivolane\general.
std::wstring SectionKeyPath(const std::string& app, const std::string& section) {
    return L"Software\\" + Widen(app) + L"\\" + Widen(section);
}

std::string LocaleText(LCTYPE type) {
    wchar_t buffer[32] = {};
    // A failed lookup gives an empty designator, which StripDesignator never matches.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 32) <= 0) return {};
    return Narrow(buffer);
}

}  // namespace

std::optional<std::string> RegistrySettingsStore::Read(const std::string& app,
                                                       const std::string& section,
                                                       const std::string& key) {
    HKEY raw = nullptr;
    // Opened for querying only; a section that was never written yields nullopt, so LoadOptions
    // falls back for every key in it.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionKeyPath(app, section).c_str(), 0, KEY_QUERY_VALUE,
                      &raw) != ERROR_SUCCESS)
        return std::nullopt;
    ui::UniqueRegistryKey sectionKey(raw);
    const std::wstring name = Widen(key);
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for the type and the size in bytes; other types and oversized
    // values are refused.
    if (RegQueryValueExW(sectionKey.Get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size > kMaxValueBytes)
        return std::nullopt;
    // One wchar_t beyond the reported size is kept NUL and left out of bufferSize, so the text
    // ends even when stored without a NUL; an odd byte count rounds down.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD bufferSize = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(sectionKey.Get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer.data()), &bufferSize) != ERROR_SUCCESS)
        return std::nullopt;
    // The stored text may or may not end with its NUL; stop at the first one.
    return Narrow(std::wstring(buffer.data()));
}

bool RegistrySettingsStore::Write(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
    HKEY raw = nullptr;
    // Opens the section key, creating it and any missing parents.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SectionKeyPath(app, section).c_str(), 0, nullptr, 0,
                        KEY_SET_VALUE, nullptr, &raw, nullptr) != ERROR_SUCCESS)
        return false;
    ui::UniqueRegistryKey sectionKey(raw);
    const std::wstring text = Widen(value);
    // The size is in bytes and includes the terminating NUL.
    return RegSetValueExW(sectionKey.Get(), Widen(key).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::string ShellFolders::PersonalFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_PERSONAL, FALSE)) return {};
    return Narrow(path);
}

bool ShellFolders::FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ShellFolders::CreateFolder(const std::string& path) {
    return CreateDirectoryW(Widen(path).c_str(), nullptr) != FALSE;
}

std::string SystemTimeFormat::Format(TimeOfDay time) {
    SYSTEMTIME clock{};
    clock.wYear = 1899;
    clock.wMonth = 12;
    clock.wDay = 30;
    // Only the hour, minute and second are formatted; TimeOfDay supplies them.
    clock.wHour = static_cast<WORD>(time.Hours());
    clock.wMinute = static_cast<WORD>(time.Minutes());
    clock.wSecond = static_cast<WORD>(time.Seconds());
    wchar_t buffer[64] = {};
    if (GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &clock, nullptr, buffer, 64) <= 0) {
        // No system format: 24-hour text, which Parse reads back as well.
        char fallback[16];
        // For example 7:05 gives "07:05:00".
        wsprintfA(fallback, "%02d:%02d:%02d", time.Hours(), time.Minutes(), time.Seconds());
        return fallback;
    }
    return Narrow(buffer);
}

std::optional<TimeOfDay> SystemTimeFormat::Parse(const std::string& text) {
    // Tries the locale's designators first, then "AM"/"PM", so text carrying English designators
    // still reads back when the locale's differ.
    if (auto time = ParseTimeOfDay(text, LocaleText(LOCALE_S1159), LocaleText(LOCALE_S2359))) {
        return time;
    }
    return ParseTimeOfDay(text, "AM", "PM");
}

}  // namespace tivolane
