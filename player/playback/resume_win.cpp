/*
 * Implements the store's values as REG_SZ values under the current user's Resume key, and file
 * identities from file attributes. ReadAll, Write and Remove each open the key themselves through
 * a UniqueRegistryKey. A missing key reads as no values and makes Remove do nothing, while Write
 * creates the key.
 */
#include "player/playback/resume_win.h"

#include <windows.h>

#include "common/handles_win.h"
#include "player/startup/settings.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

using ui::Narrow;
using ui::Widen;

// Longer texts are not ours: a place and the longest path come nowhere near.
constexpr DWORD kMaxTextBytes = 128 * 1024;

std::wstring ResumeKeyPath() { return L"Software\\" + Widen(kApplicationName) + L"\\Resume"; }

ui::UniqueRegistryKey OpenResumeKey(REGSAM access) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ResumeKeyPath().c_str(), 0, access, &raw) != ERROR_SUCCESS)
        return ui::UniqueRegistryKey();
    return ui::UniqueRegistryKey(raw);
}

// High 1 and low 2 give 4294967298 (2^32 + 2).
uint64_t Joined(DWORD high, DWORD low) { return (uint64_t{high} << 32) | low; }

}  // namespace

std::vector<ResumeValues::Value> RegistryResumeValues::ReadAll() {
    std::vector<Value> values;
    const ui::UniqueRegistryKey key = OpenResumeKey(KEY_QUERY_VALUE);
    if (!key) return values;
    DWORD longestName = 0;
    // The longest name's length sizes the one name buffer that every value reuses.
    if (RegQueryInfoKeyW(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &longestName, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    // The reported length leaves out the terminating null, hence the extra character.
    std::wstring name(longestName + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // RegEnumValueW overwrites the length with the characters written, so each turn hands the
        // full buffer back.
        DWORD nameLength = longestName + 1;
        DWORD type = 0;
        DWORD size = 0;
        // Enumeration stops at the first failure, the end of the values included.
        if (RegEnumValueW(key.Get(), index, name.data(), &nameLength, nullptr, &type, nullptr,
                          &size) != ERROR_SUCCESS)
            break;
        const std::wstring valueName(name.data(), nameLength);
        Value value{Narrow(valueName), std::nullopt};
        // A value of another type, or too long to be ours, has no text.
        if (type == REG_SZ && size <= kMaxTextBytes) {
            // One character more than the data needs, left out of the size passed in, keeps the
            // text terminated even when the stored string has no null of its own; the text then
            // ends at its first null.
            std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
            DWORD read = static_cast<DWORD>((text.size() - 1) * sizeof(wchar_t));
            if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(text.data()), &read) == ERROR_SUCCESS)
                value.text = Narrow(std::wstring(text.data()));
        }
        values.push_back(std::move(value));
    }
    return values;
}

bool RegistryResumeValues::Write(const std::string& name, const std::string& text) {
    HKEY raw = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ResumeKeyPath().c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &raw, nullptr) != ERROR_SUCCESS)
        return false;
    const ui::UniqueRegistryKey key(raw);
    const std::wstring wide = Widen(text);
    // The byte count includes the terminating null.
    return RegSetValueExW(key.Get(), Widen(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wide.c_str()),
                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

void RegistryResumeValues::Remove(const std::string& name) {
    const ui::UniqueRegistryKey key = OpenResumeKey(KEY_SET_VALUE);
    if (key) RegDeleteValueW(key.Get(), Widen(name).c_str());
}

void RegistryResumeValues::RemoveAll() {
    // Deletes the key and every value under it; the next Write creates the key again.
    RegDeleteTreeW(HKEY_CURRENT_USER, ResumeKeyPath().c_str());
}

std::optional<FileIdentity> SystemFileStamps::IdentityOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    // A directory gets no identity, so no place is kept for it.
    if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &facts) ||
        (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return FileIdentity{
        path, Joined(facts.nFileSizeHigh, facts.nFileSizeLow),
        Joined(facts.ftLastWriteTime.dwHighDateTime, facts.ftLastWriteTime.dwLowDateTime)};
}

}  // namespace tivolane
